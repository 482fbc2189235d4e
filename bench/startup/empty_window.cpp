// The least a Qt Widgets program can be: one empty window, shown. Start-up
// of the program is measured against it.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.show();
    return QApplication::exec();
}
