#include "run/PreviewWindow.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

using CreateFunction = TPreviewWindow* (*)(QWidget* owner);

} // namespace

TPreviewWindow* CreatePreviewWindow(QWidget* owner, QString& error) {
    // Beside the executable, as the build puts it; in the program's own library folder, as
    // `cmake --install` puts it; else wherever the system finds libraries (a program that links
    // the library has it loaded already).
    const QString executableFolder = QCoreApplication::applicationDirPath();
    for (const QString& name :
         {executableFolder + QStringLiteral("/kestrune-browser"),
          executableFolder + QStringLiteral("/../lib/kestrune/kestrune-browser"),
          QStringLiteral("kestrune-browser")}) {
        QLibrary library(name);
        // The library stays loaded when `library` goes: the windows it made live on.
        if (const auto create =
                reinterpret_cast<CreateFunction>(library.resolve(kCreatePreviewWindow)))
            return create(owner);
        error = library.errorString();
    }
    return nullptr;
}
