#include <QApplication>
#include <QStyleFactory>

#include "ui/FirstPaintReport.h"
#include "ui/Form1.h"
#include "ui/JapaneseFonts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korvanto"));
    QApplication::setApplicationDisplayName(QStringLiteral("Korvanto"));
    // Lets Wayland compositors match the window to its launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.korvanto.Korvanto"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    korvanto::InstallJapaneseFontSubstitutes();

    // On the stack, never deleted on close: play loops may still be unwinding through it.
    korvanto::Form1 form;
    korvanto::ReportFirstPaint(form);
    form.show();
    return QApplication::exec();
}
