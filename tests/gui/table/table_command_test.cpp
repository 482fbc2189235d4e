// `balvento --table FILE [--interval S]` run as a user runs it, with no
// display at all (ctest unsets QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY):
// the CSV on standard output, or the reason on standard error, and the exit
// status.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "run/slider_table.h"
#include "run/value_table.h"
#include "support/launch.h"

using balvento::RunInputs;
using balvento::testing::launch;

namespace {

// What a finished run leaves to check. `status` is the exit code, or -1 when the program crashed,
// did not start or ran out of time, so no expected 0, 1 or 2 can match those.
struct Ran {
    int status;
    QByteArray out;
    QByteArray errors;
};

// The program, with the environment of the test and a locale, whose decimal
// separator Qt takes from the variable's name alone.
Ran run(const QStringList& arguments, const QString& locale = QStringLiteral("C.UTF-8"))
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks LANG and the other LC_ variables, so the locale of whoever runs the test has
    // no say in the decimal separator.
    environment.insert(QStringLiteral("LC_ALL"), locale);
    program.setProcessEnvironment(environment);
    // The arguments go as a list with no shell between, so a path or a comma in them needs no
    // quoting.
    program.start(QStringLiteral(BALVENTO_PROGRAM), arguments);
    // Thirty seconds at most; on a timeout the destructor of `program` kills the process, so a
    // hung run does not outlive its test.
    if (!program.waitForFinished(30000)) return {-1, {}, "did not finish"};
    QByteArray errors = program.readAllStandardError();
    // Qt 6.5 and later (Debian 13's 6.8) first say on standard error that the
    // machine has no such locale installed and that they use C.UTF-8; the
    // separator still comes from the name. That notice is the machine's, not
    // the program's: left out here.
    const QByteArray noticeEnd = "for more information.\n";
    // Both conditions are needed: without the closing phrase indexOf gives -1, and -1 + 22 would
    // cut the first 21 bytes of a real message.
    if (errors.startsWith("Detected locale") && errors.contains(noticeEnd))
        errors.remove(0, errors.indexOf(noticeEnd) + noticeEnd.size());
    // An exit code means something only after a normal exit.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1, program.readAllStandardOutput(),
            errors};
}

}  // namespace

class TableCommandTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots, and a failure here stops them from running.
    // `run` copies this process's environment, so what is checked here holds for the program too.
    void initTestCase()
    {
        // What this test checks is that nothing here needs a display.
        QVERIFY(qEnvironmentVariableIsEmpty("DISPLAY"));
        QVERIFY(qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"));
        QVERIFY(qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
        QVERIFY(folder_.isValid());
    }

    void printsTheFirstStepsTable_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<RunInputs>("inputs");
        // The interval in tenths of a second: 5 for 0.5 s, 10 for 1 s, and 0 where no --interval
        // is passed.
        QTest::addColumn<int>("tenths");
        QTest::addColumn<QByteArray>("separator");
        // The arguments of `launch` are to, Xo, Yo, Vo, Oo and then optionally m and C; the file
        // below leaves out to, Xo and Yo, which must come out as 0.
        const RunInputs first{launch(0, 0, 0, 40, 30), launch(0, 0, 0, 40, 60), 8};
        // The second step differs in Vo1 and t, so a table made from it could not pass for the
        // first's.
        const QByteArray steps = "titulo = Dos pasos\n[paso Uno]\nVo1 = 40\nOo1 = 30\nVo2 = 40\nOo2 = 60\nt = 8\n"
                                 "[paso Dos]\nVo1 = 10\nt = 3\n";
        QTest::newRow("the first of two steps") << steps << QStringList{} << "C.UTF-8" << first << 0 << QByteArray(".");
        QTest::newRow("an interval") << steps << QStringList{"--interval", "0.5"} << "C.UTF-8" << first << 5
                                     << QByteArray(".");
        // Covers the option joined by "=" and a comma in its value: "0,5" must give the same 5
        // tenths as "0.5".
        QTest::newRow("a decimal comma") << steps << QStringList{"--interval=0,5"} << "es_ES.UTF-8" << first << 5
                                         << QByteArray(",");
        // A file with no [paso] heading counts as one step, and the Oo2 it leaves out is 0.
        QTest::newRow("drag, one step") << QByteArray("Vo1 = 20\nOo1 = 45\nm1 = 1\nC1 = 1\nVo2 = 30\nto2 = 2\nt = 6\n")
                                        << QStringList{"--interval", "1"} << "C.UTF-8"
                                        << RunInputs{launch(0, 0, 0, 20, 45, 1, 1), launch(2, 0, 0, 30, 0), 6} << 10
                                        << QByteArray(".");
    }

    void printsTheFirstStepsTable()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, options);
        QFETCH(QString, locale);
        QFETCH(RunInputs, inputs);
        QFETCH(int, tenths);
        QFETCH(QByteArray, separator);
        const QString path = write(QStringLiteral("actividad.balvento"), file);
        const Ran ran = run(QStringList{QStringLiteral("--table"), path} + options, locale);
        // Compared before the status, so a run that fails shows its own message instead of a bare
        // number.
        QCOMPARE(ran.errors, QByteArray());
        QCOMPARE(ran.status, 0);
        // The expected text comes from the core's functions, called directly; each row's inputs
        // must be ones that have a table.
        const std::string csv =
            balvento::tableCsv(*balvento::valueTableOf(inputs, tenths).table, separator.toStdString());
        QCOMPARE(ran.out, QByteArray::fromStdString(csv));
        // Written out by hand, so the column order and the separator are checked apart from
        // `tableCsv`: with a decimal comma the fields are split by ";".
        const QByteArray header = separator == "," ? "t;x1;y1;vx1;vy1;V1;O1;x2;y2;vx2;vy2;V2;O2;suceso\r\n"
                                                   : "t,x1,y1,vx1,vy1,V1,O1,x2,y2,vx2,vy2,V2,O2,suceso\r\n";
        QVERIFY(ran.out.startsWith(header));
    }

    void refusesWithTheScreensReason_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("options");
        // 1 when the activity is refused, 2 when the interval is.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("errors");
        QTest::newRow("not a slider")
            << QByteArray("vo1 = 20\nt = 5\n") << QStringList{} << 1
            << QByteArray("No se ha abierto la actividad «actividad.balvento»; los deslizadores siguen como estaban.\n"
                          "Línea 1: «vo1» no es el nombre de ningún deslizador. ¿Vo1?\n");
        // The boundary case: to2 equals t, 5 and 5, and launching at the final instant is already
        // too late.
        QTest::newRow("refused by the gate")
            << QByteArray("Vo1 = 20\nOo1 = 45\nto2 = 5\nt = 5\n") << QStringList{} << 1
            << QByteArray("El primer paso no dibuja trayectorias, así que no tiene tabla de valores: el proyectil 2 "
                          "se lanza en el instante final o después.\n");
        // m1 is left out, so the mass stays 0 while C1 is 5.
        QTest::newRow("resistance without mass")
            << QByteArray("Vo1 = 20\nOo1 = 45\nC1 = 5\nVo2 = 10\nOo2 = 30\nt = 5\n") << QStringList{} << 1
            << QByteArray("El primer paso no dibuja trayectorias, así que no tiene tabla de valores: el proyectil 1 "
                          "tiene resistencia del aire y masa 0.\n");
        QTest::newRow("an interval not offered")
            << QByteArray("Vo1 = 20\nt = 5\n") << QStringList{"--interval", "0.3"} << 2
            << QByteArray("El intervalo «0.3» no es ninguno de 0.1; 0.2; 0.5; 1; 2 y 5 segundos.\n");
    }

    void refusesWithTheScreensReason()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, options);
        QFETCH(int, status);
        QFETCH(QByteArray, errors);
        const QString path = write(QStringLiteral("actividad.balvento"), file);
        const Ran ran = run(QStringList{QStringLiteral("--table"), path} + options);
        QCOMPARE(ran.status, status);
        // A refusal writes nothing here, so output redirected to a file holds no partial table.
        QCOMPARE(ran.out, QByteArray());
        QCOMPARE(ran.errors, errors);
    }

    void aMissingFile()
    {
        // No test writes this name, so it is absent whatever the order of the tests.
        const Ran ran = run({QStringLiteral("--table"), folder_.filePath(QStringLiteral("ninguna.balvento"))});
        QCOMPARE(ran.status, 1);
        QCOMPARE(ran.out, QByteArray());
        QCOMPARE(ran.errors,
                 QByteArray("No se ha abierto la actividad «ninguna.balvento»; los deslizadores siguen "
                            "como estaban.\nEl archivo ya no existe: puede que se haya movido o borrado.\n"));
    }

    // --help names both options, without a display too; --interval alone is
    // a mistake.
    void helpListsTheTable()
    {
        const Ran ran = run({QStringLiteral("--help")});
        QCOMPARE(ran.status, 0);
        QVERIFY2(ran.out.contains("--table <ARCHIVO>"), ran.out.constData());
        QVERIFY2(ran.out.contains("--interval <S>"), ran.out.constData());
        const Ran alone = run({QStringLiteral("--interval"), QStringLiteral("1")});
        QCOMPARE(alone.status, 1);
        QCOMPARE(alone.errors, QByteArray("balvento: --interval va con --table.\n"));
    }

private:
    // Rows reuse one name, so Truncate drops the previous row's text. The file is closed on
    // return, which puts every byte on disk before the program starts.
    QString write(const QString& name, const QByteArray& text)
    {
        const QString path = folder_.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(text);
        return path;
    }

    // Shared by all the tests and deleted with its contents when the test object goes.
    QTemporaryDir folder_;
};

// Builds a QCoreApplication, so the test itself needs no display either.
QTEST_GUILESS_MAIN(TableCommandTest)
#include "table_command_test.moc"
