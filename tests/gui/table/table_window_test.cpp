// The table of values as a student meets it: Ctrl+T after a run, a window of
// its own whose rows are the core's and whose last row is the readout, the
// interval chosen, the selection copied, the CSV saved (and a save that
// fails), each cell read with its instant and its header, and the plot's
// picture.
#include <sys/resource.h>

#include <array>
#include <cmath>
#include <csignal>
#include <cstddef>
#include <string>
#include <utility>

#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "gui/application/accessible_interfaces.h"
#include "gui/desktop_palettes.h"
#include "gui/gui_support.h"
#include "gui/screens/form1.h"
#include "gui/screens/result_commands.h"
#include "gui/table/table_model.h"
#include "gui/table/table_window.h"
#include "gui/widgets/contrast.h"
#include "gui/widgets/plot_surface.h"
#include "run/value_table.h"
#include "support/launch.h"

using balvento::Form1;
using balvento::RunInputs;
using balvento::TableWindow;
using balvento::testing::launch;

namespace {

// Projectile 1 tops at 1.443 and is back at 2.886; projectile 2 is launched
// at 1 and tops at 3.651. From 0 to 5, a row each 0.2 s.
const RunInputs kRun{launch(0, 0, 0, 20, 45), launch(1, 10, 0, 30, 60), 5};

void press(Form1& form)
{
    QTest::mouseClick(form.findChild<QPushButton*>("Command1"), Qt::LeftButton);
}

// The screen shown and active, a run drawn, and Ctrl+T pressed.
TableWindow* openTable(Form1& form, const RunInputs& run)
{
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) return nullptr;
    balvento::testing::setSliders(form, run);
    press(form);
    QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
    return form.results().tableWindow();
}

QString cellText(const TableWindow& window, int row, int column)
{
    return window.model().index(row, column).data().toString();
}

// The columns of x1 and of x2 in the table.
int columnOf(balvento::TableQuantity quantity, int projectile)
{
    for (std::size_t i = 0; i < balvento::kTableColumns.size(); ++i) {
        const balvento::TableColumn& column = balvento::kTableColumns.at(i);
        if (column.quantity == quantity && column.projectile == projectile) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

class TableWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        balvento::installAccessibleInterfaces();
        // The core's fixed decimal point, unless a test says otherwise.
        QLocale::setDefault(QLocale::c());
    }

    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Only a run that drew its curves has a table; any run that drew has a
    // picture.
    void actionsWaitForARunThatDrew()
    {
        Form1 form;
        balvento::ResultCommands& results = form.results();
        const auto enabled = [&results] {
            return std::array<bool, 3>{results.tableAction().isEnabled(), results.copyPlotAction().isEnabled(),
                                       results.savePlotAction().isEnabled()};
        };
        QCOMPARE(enabled(), (std::array<bool, 3>{false, false, false}));
        QCOMPARE(results.tableAction().shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
        // Refused: the end time at 0.
        balvento::testing::setSliders(form, RunInputs{kRun.first, kRun.second, 0});
        press(form);
        QCOMPARE(enabled(), (std::array<bool, 3>{false, false, false}));
        // The axes alone: resistance without mass.
        balvento::testing::setSliders(form, RunInputs{launch(0, 0, 0, 20, 45, 0, 5), kRun.second, 5});
        press(form);
        QCOMPARE(enabled(), (std::array<bool, 3>{false, true, true}));
        balvento::testing::setSliders(form, kRun);
        press(form);
        QCOMPARE(enabled(), (std::array<bool, 3>{true, true, true}));
        QVERIFY(!form.results().tableWindow());
    }

    // Ctrl+T: the window, its title and summary, the core's rows, and the
    // last row as the readout shows it.
    void ctrlTShowsTheLastDrawnRun()
    {
        Form1 form;
        TableWindow* window = openTable(form, kRun);
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QVERIFY(window->isWindow());
        QCOMPARE(window->windowTitle(), QStringLiteral("Balvento. Tabla de valores."));
        QCOMPARE(window->windowModality(), Qt::NonModal);
        const QString summary = QStringLiteral(
            "Valores del último Aceptar que dibujó. Proyectil 1 (azul): to 0, Xo 0, Yo 0, Vo 20, Oo 45, m 0, C 0. "
            "Proyectil 2 (rojo): to 1, Xo 10, Yo 0, Vo 30, Oo 60, m 0, C 0. Hasta t 5. Una fila cada 0.2 s y una "
            "en cada suceso.");
        QCOMPARE(window->summary(), summary);
        QCOMPARE(window->findChild<QLabel*>("tableSummary")->text(), summary);

        const balvento::ValueTable table = *balvento::valueTableOf(kRun).table;
        const balvento::TextGrid texts = balvento::tableTexts(table, ".");
        QCOMPARE(window->model().rowCount(), static_cast<int>(texts.size()));
        QCOMPARE(window->model().columnCount(), static_cast<int>(balvento::kTableColumnCount));
        for (std::size_t row = 0; row < texts.size(); ++row) {
            for (std::size_t column = 0; column < texts[row].size(); ++column) {
                QCOMPARE(cellText(*window, int(row), int(column)), QString::fromStdString(texts[row][column]));
            }
        }
        // Rows each 0.2 s from 0, and the events at their own instants.
        QCOMPARE(cellText(*window, 1, 0), QStringLiteral("0.2"));
        QCOMPARE(cellText(*window, 8, 0), QStringLiteral("1.44"));
        QCOMPARE(cellText(*window, 8, 13), QStringLiteral("altura máxima 1"));

        // The last row: X, Y, V and O of each, as the eight labels show them.
        const QStringList readout = balvento::testing::readoutOf(form);
        const int last = window->model().rowCount() - 1;
        using balvento::TableQuantity;
        QStringList shown;
        for (const int projectile : {1, 2}) {
            for (const TableQuantity quantity :
                 {TableQuantity::X, TableQuantity::Y, TableQuantity::V, TableQuantity::O}) {
                shown << cellText(*window, last, columnOf(quantity, projectile));
            }
        }
        QCOMPARE(shown, readout);
        QCOMPARE(cellText(*window, last, 13), QStringLiteral("final"));

        // The screen's font, so its layout scale and zoom; the headers drawn
        // in the projectiles' colours.
        QCOMPARE(window->font(), form.font());
        form.zoomIn();
        QCOMPARE(window->font(), form.font());
        form.resetZoom();
        QHeaderView& header = *window->view().horizontalHeader();
        const QImage headers = header.grab().toImage();
        const auto inkOf = [&](int column, QColor colour) {
            const qreal ratio = headers.devicePixelRatio();
            const QRect section(int(header.sectionViewportPosition(column) * ratio), 0,
                                int(header.sectionSize(column) * ratio), headers.height());
            int found = 0;
            for (int y = section.top(); y <= section.bottom(); ++y) {
                for (int x = section.left(); x <= section.right(); ++x) found += headers.pixelColor(x, y) == colour;
            }
            return found;
        };
        const QColor blue = window->model().headerData(1, Qt::Horizontal, Qt::ForegroundRole).value<QColor>();
        const QColor red = window->model().headerData(7, Qt::Horizontal, Qt::ForegroundRole).value<QColor>();
        QVERIFY(inkOf(1, blue) > 0);
        QVERIFY(inkOf(7, red) > 0);
        QCOMPARE(inkOf(1, red), 0);
        QCOMPARE(inkOf(7, blue), 0);

        // Sliders moved without "Aceptar", and a refused run: the table is
        // still the last drawn run's.
        balvento::testing::setSliders(form, RunInputs{kRun.first, kRun.second, 0});
        press(form);
        QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(window->summary(), summary);
        // A newer run that draws: the open table follows it, the focus left
        // on the screen.
        const RunInputs later{kRun.first, kRun.second, 4};
        balvento::testing::setSliders(form, later);
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        press(form);
        QVERIFY(window->summary().contains(QStringLiteral("Hasta t 4.")));
        QCOMPARE(window->model().rowCount(), static_cast<int>(balvento::valueTableOf(later).table->rows.size()));
        QCOMPARE(QApplication::activeWindow(), &form);
        // The screen hidden ("Regresar" hides it) takes the table away too.
        form.hide();
        QVERIFY(!window->isVisible());
    }

    // The interval chosen in the window gives the core's rows at that step.
    void intervalChangesTheRows()
    {
        Form1 form;
        TableWindow* window = openTable(form, kRun);
        QVERIFY(window != nullptr);
        auto* choice = window->findChild<QComboBox*>("tableInterval");
        QStringList offered;
        for (int i = 0; i < choice->count(); ++i) offered << choice->itemText(i);
        QCOMPARE(offered, (QStringList{"0.1 s", "0.2 s", "0.5 s", "1 s", "2 s", "5 s"}));
        QCOMPARE(choice->currentText(), QStringLiteral("0.2 s"));
        choice->setCurrentIndex(3);
        emit choice->activated(3);
        const balvento::TextGrid whole = balvento::tableTexts(*balvento::valueTableOf(kRun, 10).table, ".");
        QCOMPARE(window->model().rowCount(), static_cast<int>(whole.size()));
        QCOMPARE(cellText(*window, 1, 0), QStringLiteral("1"));
        QVERIFY(window->summary().endsWith(QStringLiteral("Una fila cada 1 s y una en cada suceso.")));
        QCOMPARE(window->model().table()->intervalTenths, 10);
    }

    // The headers of the projectiles' columns in their blue and red by the
    // captions' rule, on the header's own face: the layout's on a light face
    // where it reaches 3:1 (a darker shade where not), tints readable on a
    // dark one.
    void headersInTheProjectilesColours()
    {
        for (const balvento::testing::DesktopPalette& desktop : balvento::testing::kDesktopPalettes) {
            QPalette colours;
            colours.setColor(QPalette::Window, desktop.window);
            colours.setColor(QPalette::WindowText, desktop.windowText);
            colours.setColor(QPalette::Button, desktop.button);
            colours.setColor(QPalette::ButtonText, desktop.buttonText);
            balvento::ValueTableModel model;
            model.setHeaderPalette(colours);
            const auto colourOf = [&model](int column) {
                return model.headerData(column, Qt::Horizontal, Qt::ForegroundRole).value<QColor>();
            };
            QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ForegroundRole).isValid());
            const QColor blue = colourOf(columnOf(balvento::TableQuantity::Y, 1));
            const QColor red = colourOf(columnOf(balvento::TableQuantity::Vx, 2));
            if (!balvento::isDarkPalette(colours)) {
                // The layout's own, where it reaches 3:1 on the face; a
                // darker shade of it where not.
                for (const auto& [shown, layout] :
                     {std::pair{blue, QColor(0, 0, 255)}, std::pair{red, QColor(255, 0, 0)}}) {
                    if (balvento::contrastRatio(layout, desktop.button) >= 3.0) {
                        QCOMPARE(shown, layout);
                    } else {
                        QVERIFY2(balvento::contrastRatio(shown, desktop.button) >= 3.0, desktop.name);
                    }
                }
            } else {
                QVERIFY2(balvento::contrastRatio(blue, desktop.button) >= 4.5, desktop.name);
                QVERIFY2(balvento::contrastRatio(red, desktop.button) >= 4.5, desktop.name);
                QVERIFY2(blue.blue() > blue.red() && red.red() > red.blue(), desktop.name);
            }
        }
    }

    // Ctrl+A and Ctrl+C: the whole table with its symbols, tabs between the
    // fields; one cell alone, its text.
    void copyPutsTheSelectionOnTheClipboard()
    {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        Form1 form;
        TableWindow* window = openTable(form, kRun);
        QVERIFY(window != nullptr);
        QTableView& view = window->view();
        QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        QStringList lines{QStringLiteral("t\tx1\ty1\tvx1\tvy1\tV1\tO1\tx2\ty2\tvx2\tvy2\tV2\tO2\tsuceso")};
        for (int row = 0; row < window->model().rowCount(); ++row) {
            QStringList fields;
            for (int column = 0; column < window->model().columnCount(); ++column) {
                fields << cellText(*window, row, column);
            }
            lines << fields.join(QLatin1Char('\t'));
        }
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied, lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        // The numbers with the user's comma, no quotes: a spreadsheet in
        // Spanish reads them as numbers.
        QVERIFY(copied.contains(QStringLiteral("\n0,2\t")));
        QVERIFY(!copied.contains(QLatin1Char('"')));

        view.clearSelection();
        const QModelIndex cell = window->model().index(2, columnOf(balvento::TableQuantity::Y, 1));
        view.setCurrentIndex(cell);
        view.selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), cell.data().toString() + QLatin1Char('\n'));
        QCOMPARE(cell.data().toString(), QStringLiteral("4,9"));
    }

    // "Guardar CSV": a byte-order mark, then the core's CSV with ';' under a
    // decimal comma.
    void savedCsvIsTheCoresWithAByteOrderMark()
    {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        Form1 form;
        TableWindow* window = openTable(form, kRun);
        QVERIFY(window != nullptr);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("tabla.csv"));
        QVERIFY(window->saveCsvTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBFt;x1;y1;vx1;vy1;V1;O1;x2;y2;vx2;vy2;V2;O2;suceso\r\n"));
        const std::string csv = balvento::tableCsv(*balvento::valueTableOf(kRun).table, ",");
        QCOMPARE(bytes.mid(3), QByteArray::fromStdString(csv));
        QVERIFY(bytes.contains("\r\n1,44;"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("tabla.csv")});
    }

    // A save that fails says so, in Spanish, and an old file stays whole.
    void failedSaveSaysSoAndKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder that does not exist")
            << false
            << QStringLiteral("no se ha podido crear el archivo en esa carpeta: puede que no exista o que no haya "
                              "permiso para escribir en ella");
        QTest::newRow("a disk that fills up")
            << true << QStringLiteral("no se ha podido escribir entero: puede que el disco esté lleno o haya fallado");
    }

    void failedSaveSaysSoAndKeepsTheOldFile()
    {
        QFETCH(bool, full);
        QFETCH(QString, reason);
        Form1 form;
        TableWindow* window = openTable(form, kRun);
        QVERIFY(window != nullptr);
        QTemporaryDir folder;
        const QString path =
            full ? folder.filePath(QStringLiteral("tabla.csv")) : folder.filePath(QStringLiteral("no/tabla.csv"));
        const QByteArray old = "the table saved before\n";
        if (full) {
            QFile before(path);
            QVERIFY(before.open(QIODevice::WriteOnly));
            before.write(old);
        }
        // No file may grow past the old one's size: the disk is full for
        // the new one, whoever runs the test.
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit kept = limit;
        const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
        if (full) {
            limit.rlim_cur = static_cast<rlim_t>(old.size());
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        }
        const bool saved = window->saveCsvTo(path);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &kept), 0);
        std::signal(SIGXFSZ, ignored);
        QVERIFY(!saved);
        auto* box = window->findChild<QMessageBox*>("saveFailure");
        QVERIFY(box != nullptr);
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(),
                 QStringLiteral("No se ha guardado la tabla de valores en «%1»: %2. Si ya había un archivo "
                                "con ese nombre, sigue como estaba.")
                     .arg(QDir::toNativeSeparators(path), reason));
        box->close();
        if (full) {
            QFile after(path);
            QVERIFY(after.open(QIODevice::ReadOnly));
            QCOMPARE(after.readAll(), old);
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("tabla.csv")});
        }
    }

    // A screen reader reads a cell with its column's words and its row's
    // instant; the headers in words; the arrows walk the table.
    void cellsAreReadWithTheirInstantAndHeader()
    {
        Form1 form;
        TableWindow* window = openTable(form, kRun);
        QVERIFY(window != nullptr);
        QTableView& view = window->view();
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&view);
        QVERIFY(reader != nullptr);
        QCOMPARE(reader->role(), QAccessible::Table);
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Tabla de valores"));
        QCOMPARE(reader->text(QAccessible::Description), window->summary());
        QAccessibleTableInterface* table = reader->tableInterface();
        QVERIFY(table != nullptr);
        QCOMPARE(table->rowCount(), window->model().rowCount());
        QCOMPARE(table->columnCount(), 14);

        const auto cell = [table](int row, int column) { return table->cellAt(row, column); };
        const int y1 = columnOf(balvento::TableQuantity::Y, 1);
        const int o1 = columnOf(balvento::TableQuantity::O, 1);
        const int x2 = columnOf(balvento::TableQuantity::X, 2);
        QCOMPARE(cell(2, 0)->text(QAccessible::Name), QStringLiteral("instante 0.4"));
        QCOMPARE(cell(2, y1)->text(QAccessible::Name),
                 QStringLiteral("altura del proyectil 1 en el instante 0.4, 4.9"));
        QCOMPARE(cell(2, o1)->text(QAccessible::Name),
                 QStringLiteral("dirección del proyectil 1 en el instante 0.4, 35.9 grados"));
        QCOMPARE(cell(2, x2)->text(QAccessible::Name),
                 QStringLiteral("posición horizontal del proyectil 2 en el instante 0.4, sin lanzar todavía"));
        QCOMPARE(cell(2, 13)->text(QAccessible::Name), QStringLiteral("suceso en el instante 0.4, ninguno"));
        QCOMPARE(cell(8, 13)->text(QAccessible::Name), QStringLiteral("suceso en el instante 1.44, altura máxima 1"));
        // Each cell knows its column's header, in words.
        const QList<QAccessibleInterface*> headers = cell(2, y1)->tableCellInterface()->columnHeaderCells();
        QCOMPARE(headers.size(), 1);
        QCOMPARE(headers.front()->text(QAccessible::Name), QStringLiteral("altura del proyectil 1"));
        QCOMPARE(cell(2, o1)->tableCellInterface()->columnHeaderCells().front()->text(QAccessible::Name),
                 QStringLiteral("dirección del proyectil 1, en grados"));

        // The arrows: the focus moves from cell to cell and is told.
        view.setFocus();
        view.setCurrentIndex(window->model().index(0, 0));
        QTest::keyClick(&view, Qt::Key_Down);
        QTest::keyClick(&view, Qt::Key_Down);
        QTest::keyClick(&view, Qt::Key_Right);
        QTest::keyClick(&view, Qt::Key_Right);
        QCOMPARE(view.currentIndex(), window->model().index(2, 2));
        QAccessibleInterface* focused = reader->focusChild();
        QVERIFY(focused != nullptr);
        QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("altura del proyectil 1 en el instante 0.4, 4.9"));
    }

    // "Copiar gráfico": the plot as drawn, light, at twice the screen's
    // pixel ratio; each of its points a block of twice the side.
    void pictureIsThePlotAtTwiceThePixelRatio()
    {
        Form1 form;
        balvento::testing::setSliders(form, kRun);
        press(form);
        const balvento::PlotSurface& plot = form.plot();
        const qreal ratio = plot.devicePixelRatioF();
        form.results().copyPlot();
        const QImage picture = QGuiApplication::clipboard()->image();
        const QImage& raster = plot.raster();
        QCOMPARE(picture.size(), QSize(int(std::ceil(plot.interior().width() * 2 * ratio)),
                                       int(std::ceil(plot.interior().height() * 2 * ratio))));
        QCOMPARE(form.results().plotPicture().devicePixelRatio(), 2 * ratio);
        // At a whole ratio each device pixel of a trace is a 2 x 2 block.
        if (ratio == 1.0) {
            const QRgb traces[] = {qRgb(0, 0, 225), qRgb(225, 0, 0)};
            int onRaster = 0;
            int onPicture = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const QRgb pixel = picture.pixel(x, y);
                    if (pixel == traces[0] || pixel == traces[1]) ++onPicture;
                }
            }
            for (int y = 0; y < raster.height(); ++y) {
                for (int x = 0; x < raster.width(); ++x) {
                    const QRgb pixel = raster.pixel(x, y);
                    if (pixel != traces[0] && pixel != traces[1]) continue;
                    ++onRaster;
                    for (const QPoint at : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                        QCOMPARE(picture.pixel(2 * x + at.x(), 2 * y + at.y()), pixel);
                    }
                }
            }
            QVERIFY(onRaster > 1000);
            QCOMPARE(onPicture, 4 * onRaster);
        }
        // Light, whatever the desktop: the surface's own background.
        QCOMPARE(QColor(picture.pixel(1, 1)), plot.palette().color(QPalette::Window));
        QVERIFY(plot.palette().color(QPalette::Window).lightness() > 200);
        const QByteArray png = form.results().plotPng();
        QVERIFY(png.startsWith("\x89PNG"));
        QCOMPARE(QImage::fromData(png, "PNG").size(), picture.size());
    }
};

QTEST_MAIN(TableWindowTest)
#include "table_window_test.moc"
