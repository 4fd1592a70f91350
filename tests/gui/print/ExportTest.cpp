// Export of the current document to RTF and HTML with its highlighting.
#include "gui/print/PrintFixture.h"
#include "print/EditorStyledText.h"
#include "support/QtPrinters.h"
#include "support/RtfReader.h"
#include "support/WaitFor.h"
#include "support/WebPage.h"

#include <QStandardPaths>
#include <QWebEngineView>

namespace {

// The text holds a comment, a keyword and a string, so the export carries at least two distinct
// colours, and it has Cyrillic text in both the comment and the string.
const QByteArray kPhp = "<?php\r\n"
                        "// Приветствие\r\n"
                        "function greet($name) {\r\n"
                        "\treturn \"Привет, {$name}!\";\r\n"
                        "}\r\n";

// The colour the editor shows at the first character of `text`.
quint32 EditorColor(QsciScintilla* editor, const QString& text) {
    // This is the byte offset of the text in UTF-8, which is used directly as the Scintilla
    // position for reading the style.
    const long at = editor->text().toUtf8().indexOf(text.toUtf8());
    const int style = int(editor->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, at));
    // Gives the foreground colour of the style, as 0xRRGGBB.
    return EditorStyleLook(*editor, style).Fore;
}

class ExportTest : public PrintFixture {
protected:
    QString Export(const char* command, const QString& name) {
        // Queues the path that the save dialog will return. The path has no extension, so the
        // tests add the extension that the export writes.
        dialogs->files.push_back({output.filePath(name)});
        Run(command);
        return output.filePath(name);
    }
};

} // namespace

TEST_F(ExportTest, RtfKeepsTheTextAndTheColoursOfTheEditor) {
    Open("greet.php", kPhp);
    const QString path = Export("actExportRtf", "greet") + ".rtf";
    // The dialog is offered the document's name with the export's extension, placed in the home
    // folder.
    EXPECT_EQ(dialogs->proposedPaths, QStringList{home.File("greet.rtf")});
    const RtfContent rtf = ReadRtf(ReadBytes(path));
    ASSERT_TRUE(rtf.balanced);
    // The text read back from the RTF has LF line breaks where the document has CRLF.
    EXPECT_EQ(rtf.text, QString::fromUtf8(kPhp).replace("\r\n", "\n"));
    const quint32 keyword = EditorColor(Editor(), "function");
    const quint32 comment = EditorColor(Editor(), "// Приветствие");
    ASSERT_NE(keyword, comment);
    // Each character of the read-back text has its own colour, indexed in the same way as the
    // text.
    EXPECT_EQ(rtf.colors.at(rtf.text.indexOf("function")), keyword);
    EXPECT_EQ(rtf.colors.at(rtf.text.indexOf("Приветствие")), comment);
}

TEST_F(ExportTest, ACancelledExportWritesNothing) {
    Open("greet.php", kPhp);
    // An empty answer from the file dialog stands for the user cancelling it.
    dialogs->files.push_back({});
    Run("actExportHtml");
    EXPECT_TRUE(QDir(output.path()).isEmpty());
}

// The exported page, opened in the browser engine, shows the editor's colours.
TEST_F(ExportTest, HtmlShowsTheColoursInTheBrowser) {
    Open("greet.php", kPhp);
    const QString path = Export("actExportHtml", "greet") + ".html";
    const QString html = QString::fromUtf8(ReadBytes(path));
    ASSERT_TRUE(html.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(html.contains("<title>greet.php</title>"));

    QWebEngineView view;
    view.resize(600, 300);
    view.load(QUrl::fromLocalFile(path));
    // Waits for the page to load before the script queries it.
    ASSERT_TRUE(WaitForSignal(&view, &QWebEngineView::loadFinished));
    // Collects the computed colour of each span holding the keyword or the comment, joined with
    // "|" in document order, so the comment comes first.
    const QString colours = PageScript(&view, "[...document.querySelectorAll('pre span')]"
                                              ".filter(s => /function|Приветствие/.test("
                                              "s.textContent))"
                                              ".map(s => getComputedStyle(s).color).join('|')")
                                .toString();
    const auto css = [](quint32 rgb) {
        // For example, 0x008000 becomes "rgb(0, 128, 0)".
        return QString("rgb(%1, %2, %3)").arg(rgb >> 16).arg((rgb >> 8) & 0xFF).arg(rgb & 0xFF);
    };
    EXPECT_EQ(colours, css(EditorColor(Editor(), "// Приветствие")) + "|" +
                           css(EditorColor(Editor(), "function")));
    EXPECT_TRUE(PageText(&view).contains("return \"Привет, {$name}!\";"));
    // And, once painted, the pixels of the page hold the comment's colour.
    view.show();
    // The grabbed image carries full alpha, so the opaque bits are added before comparing whole
    // pixels.
    const QRgb comment = 0xFF000000 | EditorColor(Editor(), "// Приветствие");
    const auto painted = [&view, comment] {
        const QImage page = view.grab().toImage();
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixel(x, y) == comment)
                    return true;
        return false;
    };
    // Grabs the page every 50 ms until a pixel in the comment's colour appears, because painting
    // follows loading only after some frames.
    QTimer frames;
    frames.start(50);
    EXPECT_TRUE(WaitForSignalUntil(&frames, &QTimer::timeout, painted));
}

// A reader of RTF files: LibreOffice, when it is installed, turns the export into a PDF that
// holds the text.
TEST_F(ExportTest, RtfOpensInLibreOffice) {
    const QString office = QStandardPaths::findExecutable("soffice");
    // The test is skipped where no soffice executable is on the path.
    if (office.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    Open("greet.php", kPhp);
    const QString rtf = Export("actExportRtf", "greet.rtf");
    QProcess convert;
    // A separate user profile inside the output folder keeps the conversion independent of any
    // existing profile.
    convert.start(office, {"--headless", "-env:UserInstallation=file://" + output.filePath("lo"),
                           "--convert-to", "pdf", "--outdir", output.path(), rtf});
    // Allows up to two minutes for the headless conversion.
    ASSERT_TRUE(convert.waitForFinished(120000));
    const QString text = PdfText(output.filePath("greet.pdf"));
    EXPECT_TRUE(text.contains("// Приветствие")) << text.toStdString();
    EXPECT_TRUE(text.contains("return \"Привет, {$name}!\";"));
}
