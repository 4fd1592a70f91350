// The print preview, its settings in [Print], and printing with the stored settings.
#include "core/print/PrintSettings.h"
#include "core/settings/IniFile.h"
#include "gui/print/PrintFixture.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QSpinBox>
#include <QStatusBar>

namespace {

// Lines enough for several pages.
QByteArray LongText(int lines) {
    // Gives a header line plus lines - 1 echo lines, so LongText(250) ends with "строка 249".
    QByteArray text = "<?php\r\n";
    for (int i = 1; i < lines; ++i)
        text += "echo \"строка " + QByteArray::number(i) + "\";\r\n";
    return text;
}

// Returns the first word with this exact text on the given page, or nullptr.
const PdfWord* FindWord(const std::vector<PdfWord>& words, const QString& text, int page = 1) {
    for (const PdfWord& word : words)
        if (word.text == text && word.page == page)
            return &word;
    return nullptr;
}

} // namespace

using PrintPreviewTest = PrintFixture;

TEST_F(PrintPreviewTest, AFirstRunShowsAndWritesTheDefaults) {
    // The fixture's settings were read at start already, so removing the file leaves the defaults
    // in effect, and they are written back when the dialog closes.
    QFile::remove(home.File("Settings.ini")); // the fixture's, read already
    Open("page.php", "<?php echo 1;\r\n");
    Preview([](TPrintPreviewDlg& preview) {
        EXPECT_EQ(preview.windowTitle(), "Предварительный просмотр");
        // The dialog starts from a default-constructed TPrintSettings, with margins of 25 left and
        // 15 top.
        EXPECT_EQ(preview.Settings(), TPrintSettings{});
        EXPECT_EQ(preview.SpinLeft->value(), 25);
        EXPECT_EQ(preview.SpinTop->value(), 15);
        EXPECT_TRUE(preview.CHighlight->isChecked());
        EXPECT_FALSE(preview.CSelected->isChecked());
        EXPECT_EQ(preview.CSelected->text(), "Тоолько выделенное");
        EXPECT_FALSE(preview.Panel1->isVisibleTo(&preview));
        EXPECT_EQ(preview.edTitle->text(), "page.php");
        EXPECT_EQ(preview.Preview->pageCount(), 1);
        EXPECT_EQ(preview.StatusText(), "Страница 1 из 1");
        preview.actClose->trigger();
        return preview.result();
    });
    // Every key is written at close, including those the dialog did not change.
    EXPECT_EQ(TempHome::Read(home.File("Settings.ini")),
              QByteArray("[Print]\r\nLeft=25\r\nRight=15\r\nTop=15\r\nBottom=15\r\n"
                         "cHighlight=1\r\ncColors=1\r\ncSelected=0\r\ncLineNumbers=0\r\n"));
}

TEST_F(PrintPreviewTest, StoredSettingsOpenAndChangesAreWrittenAtClose) {
    // Only some keys are stored, and the ones left out take their default values.
    StorePrintSettings("Left=10\r\nTop=30\r\ncColors=0\r\ncLineNumbers=1\r\n");
    Open("page.php", LongText(200));
    Preview([](TPrintPreviewDlg& preview) {
        EXPECT_EQ(preview.SpinLeft->value(), 10);
        EXPECT_EQ(preview.SpinTop->value(), 30);
        EXPECT_FALSE(preview.CColors->isChecked());
        EXPECT_TRUE(preview.CLineNumbers->isChecked());
        // The settings panel is hidden until actSettings shows it.
        preview.actSettings->trigger();
        EXPECT_TRUE(preview.Panel1->isVisibleTo(&preview));
        preview.SpinRight->setValue(20);
        preview.CHighlight->setChecked(false);
        // Even when the dialog is rejected, the changed settings are stored, as the checks below
        // read them back.
        preview.reject();
        return preview.result();
    });
    const TPrintSettings stored = ReadPrintSettings(IniFile(home.File("Settings.ini")));
    EXPECT_EQ(stored.Left, 10);
    EXPECT_EQ(stored.Right, 20);
    EXPECT_EQ(stored.Top, 30);
    EXPECT_FALSE(stored.Highlight);
    EXPECT_FALSE(stored.Colors);
    EXPECT_TRUE(stored.LineNumbers);
}

TEST_F(PrintPreviewTest, TheTitleOfAnUntitledDocumentIsItsCaption) {
    Run("actFileNew");
    Editor()->setText("text");
    // An untitled document has no file name, so its caption is used as the title.
    const QString caption = Documents->Current()->Caption();
    ASSERT_FALSE(caption.isEmpty());
    Preview([caption](TPrintPreviewDlg& preview) {
        EXPECT_EQ(preview.edTitle->text(), caption);
        return int(QDialog::Rejected);
    });
}

TEST_F(PrintPreviewTest, PagesAreWalkedAndTheStatusTellsThePage) {
    Open("long.php", LongText(250));
    Preview([](TPrintPreviewDlg& preview) {
        const int pages = preview.Preview->pageCount();
        // 250 lines spread over at least three pages.
        EXPECT_GE(pages, 3);
        EXPECT_EQ(preview.Job().PageCount(), pages);
        preview.actLast->trigger();
        EXPECT_EQ(preview.StatusText(), QString("Страница %1 из %1").arg(pages));
        preview.actPrior->trigger();
        // Page numbers start at 1, so one step back from the last page gives pages - 1.
        EXPECT_EQ(preview.Preview->currentPage(), pages - 1);
        preview.actFirst->trigger();
        // actPrior on the first page leaves it there, and actNext then moves to page 2.
        preview.actPrior->trigger(); // stays on the first page
        EXPECT_EQ(preview.StatusText(), QString("Страница 1 из %1").arg(pages));
        preview.actNext->trigger();
        EXPECT_EQ(preview.Preview->currentPage(), 2);

        preview.SetScale(TPrintPreviewDlg::kWholePage);
        EXPECT_EQ(preview.Preview->zoomMode(), QPrintPreviewWidget::FitInView);
        preview.SetScale(TPrintPreviewDlg::kPageWidth);
        EXPECT_EQ(preview.Preview->zoomMode(), QPrintPreviewWidget::FitToWidth);
        // A percentage sets a custom zoom, so 200 gives a factor of 2.0.
        preview.SetScale(200);
        EXPECT_EQ(preview.Preview->zoomMode(), QPrintPreviewWidget::CustomZoom);
        EXPECT_DOUBLE_EQ(preview.Preview->zoomFactor(), 2.0);

        // The selection only, and nothing is selected: one page with its header and footer.
        preview.CSelected->setChecked(true);
        EXPECT_EQ(preview.Preview->pageCount(), 1);
        EXPECT_EQ(preview.StatusText(), "Страница 1 из 1");
        return int(QDialog::Rejected);
    });
}

TEST_F(PrintPreviewTest, PrintingGoesToPdfWithHeaderAndFooterOnEveryPage) {
    Open("long.php", LongText(250));
    const QString pdf = PrintToPdf();
    // With no default printer, printing first asks whether to print to a PDF file.
    EXPECT_EQ(dialogs->messages, QStringList{"Принтер не установлен. Напечатать в файл PDF?"});
    EXPECT_EQ(dialogs->proposedPaths, QStringList{home.File("long.pdf")});
    const QString text = PdfText(pdf);
    ASSERT_FALSE(text.isEmpty()) << "no PDF written at " << pdf.toStdString();
    // The extracted text separates pages with form feeds, so their count is taken as the page
    // count.
    const int pages = int(text.count(u'\f'));
    ASSERT_GE(pages, 3);
    for (int page = 1; page <= pages; ++page)
        EXPECT_TRUE(text.contains(QString("Страница: %1 из %2").arg(page).arg(pages))) << page;
    // The document name is in each page's header, once per page.
    EXPECT_EQ(text.count("long.php"), pages);
    EXPECT_TRUE(text.contains("echo \"строка 1\";"));
    EXPECT_TRUE(text.contains("echo \"строка 249\";"));
}

TEST_F(PrintPreviewTest, ANameWithoutExtensionGetsPdfAndDecliningPrintsNothing) {
    Open("a.php", "<?php\r\n");
    // Declining the question opens no file dialog and writes nothing.
    dialogs->buttons.push_back(QMessageBox::No);
    Run("actPrint");
    EXPECT_TRUE(dialogs->files.empty());
    EXPECT_TRUE(QDir(output.path()).isEmpty());

    // A name without an extension gets ".pdf", and no file is written under the bare name.
    const QString path = PrintToPdf("named");
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(PdfText(path + ".pdf").contains("a.php"));
}

// "Сверху:" is where the header stands; the text body stays 25 mm down.
TEST_F(PrintPreviewTest, TheTopMarginMovesTheHeaderNotTheText) {
    Open("a.php", "<?php\r\nfirst();\r\n");
    const std::vector<PdfWord> near = PdfWords(PrintToPdf("near.pdf"));
    StorePrintSettings("Top=40\r\n");
    const std::vector<PdfWord> far = PdfWords(PrintToPdf("far.pdf"));

    const PdfWord* titleNear = FindWord(near, "a.php");
    const PdfWord* titleFar = FindWord(far, "a.php");
    // The extracted words hold the text HTML-escaped.
    const PdfWord* bodyNear = FindWord(near, "&lt;?php");
    const PdfWord* bodyFar = FindWord(far, "&lt;?php");
    ASSERT_TRUE(titleNear && titleFar && bodyNear && bodyFar);
    // 72 points per inch over 25.4 mm gives about 2.835 points per mm.
    constexpr double kPointsPerMm = 72 / 25.4;
    // The default top margin of 15 mm puts the header about 42.5 points down.
    EXPECT_NEAR(titleNear->top, 15 * kPointsPerMm, 1.5);
    // Raising the top margin from 15 to 40 moves the header 25 mm, about 70.9 points.
    EXPECT_NEAR(titleFar->top - titleNear->top, 25 * kPointsPerMm, 1.5);
    // The body stays at a fixed 25 mm, about 70.9 points, whatever the top margin is.
    EXPECT_NEAR(bodyNear->top, bodyFar->top, 0.5);
    EXPECT_NEAR(bodyNear->top, 25 * kPointsPerMm, 2.5);
}

TEST_F(PrintPreviewTest, PrintingTheSelectionPrintsOnlyTheSelectedText) {
    StorePrintSettings("cSelected=1\r\n");
    Open("a.php", "<?php\r\n$before = 1;\r\n$chosen = 2; $after = 3;\r\n$last = 4;\r\n");
    Editor()->setSelection(2, 0, 2, 12); // "$chosen = 2;"
    const QString text = PdfText(PrintToPdf());
    EXPECT_TRUE(text.contains("$chosen = 2;"));
    // Neither the text around the selection on its own line nor the other lines reach the PDF.
    for (const char* outside : {"before", "after", "last", "<?php"})
        EXPECT_FALSE(text.contains(outside)) << outside;
    EXPECT_TRUE(text.contains("Страница: 1 из 1"));
}
