// The options dialog over the real application: pages filled once and stored on OK only,
// the settings put to work in the open documents, and the live scheme edits dropped on Cancel.
#include "settings/OptionsDlg.h"
#include "codemodel/CodeAssist.h"
#include "codemodel/CodeCompletion.h"
#include "core/settings/DesktopAssociations.h"
#include "core/settings/IniFile.h"
#include "diagnostics/HelpWindow.h"
#include "documents/Highlighter.h"
#include "settings/CodePage.h"
#include "settings/ColorPicker.h"
#include "settings/DebugPage.h"
#include "settings/EditorPage.h"
#include "settings/HelpPage.h"
#include "settings/PathBox.h"
#include "settings/ProgramPage.h"
#include "settings/SyntaxPage.h"
#include "support/AppFixture.h"
#include "support/FakeDesktop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTreeWidget>

namespace {

// Opens the options dialog through the main window's action and the scripted dialog queue, with
// helpers that close it, read the written settings and find a colour in an editor.
class OptionsDlgTest : public AppFixture {
protected:
    // Runs "Параметры..." and works the dialog with `work`, which gives the result.
    void RunOptions(const std::function<int(TOptionsDlg&)>& work) {
        // Queued before the action runs, so the modal dialog it opens takes this answer, and the
        // answer's return value becomes the dialog's result.
        dialogs->answers.push_back([work](QDialog& dialog) {
            auto* options = qobject_cast<TOptionsDlg*>(&dialog);
            EXPECT_NE(options, nullptr);
            // Any other dialog is rejected, so nothing is stored from it.
            return options ? work(*options) : int(QDialog::Rejected);
        });
        Run("actOptions");
        // An answer left in the queue means that no dialog was shown.
        EXPECT_TRUE(dialogs->answers.empty());
        EXPECT_EQ(dialogs->dialogTitles.value(0), "Настройки");
    }
    static int Ok(TOptionsDlg& dialog) {
        dialog.BtnOk->click();
        // The result after the click is what the scripted runner hands back as the dialog's
        // outcome.
        return dialog.result();
    }
    static int Cancel(TOptionsDlg& dialog) {
        dialog.BtnCancel->click();
        return dialog.result();
    }
    QByteArray SettingsFile() const { return TempHome::Read(home.File("Settings.ini")); }

    // The foreground the editor draws the PHP comments of `editor` in.
    static long CommentForeground(QsciScintilla& editor, THighlighter& php) {
        // Scans all 256 styles for the first one the highlighter maps to its Comment attribute and
        // asks the editor for that style's foreground; if none maps, it records a failure and
        // returns -1.
        const int comment = php.AttributeIndex("Comment");
        for (int style = 0; style < 256; ++style)
            if (php.AttributeOfStyle(style) == comment)
                return long(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, style));
        ADD_FAILURE() << "no style of the comments";
        return -1;
    }
    // Picks the scheme and element of the syntax page.
    static void ChooseElement(TOptionsDlg& dialog, int scheme, const QString& element) {
        // Page 1 is the syntax page; the combos pick the scheme by index and the element by its
        // name.
        dialog.ShowPage(1);
        dialog.SyntaxPage->cbSyntax->setCurrentIndex(scheme);
        dialog.SyntaxPage->cbAttr->setCurrentText(element);
    }
};

// The dialog opens on page 0 with only that page filled, so the interpreter set while it is open
// survives OK because the debug page never was filled, and the help path stays as it was.
TEST_F(OptionsDlgTest, OkWithoutVisitingOtherPagesStoresOnlyTheEditorPageAndWritesTheFile) {
    TDocument* document = Open("a.php", "<?php\n");
    Options->PHP.Interpreter = "/opt/php";
    Options->Help.PHPHelp = "/opt/php.chm";
    RunOptions([this](TOptionsDlg& dialog) {
        EXPECT_EQ(dialog.CurrentPage(), 0);
        EXPECT_EQ(dialog.lbTitle->text(), "Настройки редактора");
        EXPECT_EQ(dialog.PageLoaded,
                  (std::array<bool, 6>{true, false, false, false, false, false}));
        EXPECT_EQ(dialog.EditorPage->seTabWidth->value(), 2);
        dialog.EditorPage->seTabWidth->setValue(7);
        // Filled while the dialog is open: only a page that was filled could overwrite it.
        Options->PHP.Interpreter = "/usr/bin/php";
        return Ok(dialog);
    });
    EXPECT_EQ(Options->TabWidth, 7);
    EXPECT_EQ(Options->PHP.Interpreter, "/usr/bin/php");
    EXPECT_EQ(Options->Help.PHPHelp, "/opt/php.chm");
    const QByteArray file = SettingsFile();
    // The whole option set is written, including settings no page was filled for: the interpreter
    // under file_name and the help file.
    for (const char* key : {"TabWidth=7\r\n", "file_name=/usr/bin/php\r\n",
                            "PHPHelp=/opt/php.chm\r\n", "AutoCodeDelay=1\r\n"})
        EXPECT_TRUE(file.contains(key)) << key;
    // OK also applies the new tab width to the open document's editor.
    EXPECT_EQ(document->Editor->tabWidth(), 7);
}

TEST_F(OptionsDlgTest, EachTextFieldShowsItsOwnSettingAndStoresItBack) {
    // One row per field: a field tied to another's setting would show and store the wrong one.
    struct Row {
        int page;
        std::function<TPathBox*(TOptionsDlg&)> box;
        // A reference, so the loop can seed each setting before the dialog opens and check it
        // after OK.
        QString& setting;
    };
    TPHP& php = Options->PHP;
    THelp& help = Options->Help;
    const Row rows[] = {
        {3, [](TOptionsDlg& d) { return d.DebugPage->edInterpreter; }, php.Interpreter},
        {3, [](TOptionsDlg& d) { return d.DebugPage->edPHPSettings; }, php.SettingsFile},
        {3, [](TOptionsDlg& d) { return d.DebugPage->edLocalServerPath; }, php.LocalServerPath},
        {4, [](TOptionsDlg& d) { return d.HelpPage->edPHP; }, help.PHPHelp},
        {4, [](TOptionsDlg& d) { return d.HelpPage->edHTM; }, help.HTMHelp},
        {4, [](TOptionsDlg& d) { return d.HelpPage->edCSS; }, help.CSSHelp},
        {4, [](TOptionsDlg& d) { return d.HelpPage->edSQL; }, help.SQLHelp},
    };
    // Distinct values per row: a field tied to another row's setting would show and store a
    // different number.
    for (size_t i = 0; i < std::size(rows); ++i)
        rows[i].setting = QStringLiteral("/old/%1").arg(i);
    RunOptions([&rows](TOptionsDlg& dialog) {
        for (size_t i = 0; i < std::size(rows); ++i) {
            // Showing a page fills it on its first visit, before its box is read.
            dialog.ShowPage(rows[i].page);
            TPathBox* box = rows[i].box(dialog);
            EXPECT_EQ(box->Text(), QStringLiteral("/old/%1").arg(i)) << i;
            box->SetText(QStringLiteral("/new/%1").arg(i));
        }
        return Ok(dialog);
    });
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(rows[i].setting, QStringLiteral("/new/%1").arg(i)) << i;
}

TEST_F(OptionsDlgTest, APageIsFilledOnceAndKeepsWhatWasTypedAcrossPages) {
    Options->PHP.Interpreter = "/usr/bin/php";
    RunOptions([this](TOptionsDlg& dialog) {
        // Page 3 is the debug page; the title and the selected tree item both follow it.
        dialog.ShowPage(3);
        EXPECT_EQ(dialog.lbTitle->text(), "Отладка");
        EXPECT_EQ(dialog.TreeView1->currentItem()->text(0), "Отладка");
        dialog.DebugPage->edInterpreter->SetText("/usr/bin/php8");
        // Changing the setting after the page was filled must not reach the box when the page is
        // shown again.
        Options->PHP.Interpreter = "/elsewhere";
        dialog.ShowPage(0);
        dialog.ShowPage(3);
        EXPECT_EQ(dialog.DebugPage->edInterpreter->Text(), "/usr/bin/php8");
        return Cancel(dialog);
    });
    // Cancel stores nothing and writes no file.
    EXPECT_EQ(Options->PHP.Interpreter, "/elsewhere");
    // The interpreter's key would be present if Cancel had written the file.
    EXPECT_FALSE(SettingsFile().contains("file_name"));
}

TEST_F(OptionsDlgTest, UncheckingTheRightEdgeDisablesItsPositionAndRemovesTheEdgeOnOk) {
    TDocument* document = Open("a.php", "<?php\n");
    ASSERT_EQ(document->Editor->edgeMode(), QsciScintilla::EdgeLine);
    RunOptions([](TOptionsDlg& dialog) {
        TEditorPage& page = *dialog.EditorPage;
        EXPECT_TRUE(page.seMarginPos->isEnabled());
        // Unchecking cbGutter disables the edge position box and its label.
        page.cbGutter->setChecked(false);
        EXPECT_FALSE(page.seMarginPos->isEnabled());
        EXPECT_FALSE(page.lbMarginPos->isEnabled());
        EXPECT_EQ(page.lbMarginPos->text(), "Позиция:");
        return Ok(dialog);
    });
    EXPECT_EQ(document->Editor->edgeMode(), QsciScintilla::EdgeNone);
    EXPECT_FALSE(Options->RightEdgeVisible);
    // The position stays at 80 although the edge is hidden, and both are written; in the file
    // ShowGutter=0 is followed directly by GroupUndo.
    EXPECT_EQ(Options->RightEdge, 80);
    EXPECT_TRUE(SettingsFile().contains("ShowGutter=0\r\nGroupUndo"));
    EXPECT_TRUE(SettingsFile().contains("RightEdge=80\r\n"));
}

// Enabling starts from the stored switches: the line colour picker, the gutter width box with its
// label and the tab width box start disabled, and checking cbMargin and cbLineColor enables
// theirs.
TEST_F(OptionsDlgTest, EnablingFollowsTheLoadedStateAndTheBoxes) {
    Options->ShowLineColor = false;
    Options->GutterVisible = false;
    Options->SpacesInTabs = false;
    RunOptions([](TOptionsDlg& dialog) {
        TEditorPage& page = *dialog.EditorPage;
        EXPECT_FALSE(page.ceLineColor->isEnabled());
        EXPECT_FALSE(page.seGutterWidth->isEnabled());
        EXPECT_FALSE(page.lbGutterWidth->isEnabled());
        EXPECT_FALSE(page.seTabWidth->isEnabled());
        page.cbMargin->setChecked(true);
        page.cbLineColor->setChecked(true);
        EXPECT_TRUE(page.seGutterWidth->isEnabled());
        EXPECT_TRUE(page.ceLineColor->isEnabled());
        dialog.ShowPage(3);
        TDebugPage& debug = *dialog.DebugPage;
        EXPECT_FALSE(debug.edPHPSettings->isEnabled());
        EXPECT_FALSE(debug.edLocalServerPath->isEnabled());
        // On the debug page the settings file and the local server path stay disabled until their
        // use boxes are clicked.
        debug.cbSettingsUse->click();
        debug.cbLocalServerUse->click();
        EXPECT_TRUE(debug.edPHPSettings->isEnabled());
        EXPECT_TRUE(debug.cmbLocalServerPort->isEnabled());
        return Cancel(dialog);
    });
}

TEST_F(OptionsDlgTest, TabWidthIsStoredWhileItsBoxIsDisabled) {
    RunOptions([](TOptionsDlg& dialog) {
        TEditorPage& page = *dialog.EditorPage;
        // Unchecking spaces disables the tab width box, yet a value set in it is still stored on
        // OK.
        page.cbSpacesInTabs->setChecked(false);
        EXPECT_FALSE(page.seTabWidth->isEnabled());
        page.seTabWidth->setValue(5);
        return Ok(dialog);
    });
    EXPECT_FALSE(Options->SpacesInTabs);
    EXPECT_EQ(Options->TabWidth, 5);
}

TEST_F(OptionsDlgTest, NumberBoxesKeepToTheRangesTheSettingsAreReadIn) {
    RunOptions([](TOptionsDlg& dialog) {
        TEditorPage& page = *dialog.EditorPage;
        // Each box clamps to the range the settings are read in: 256 falls to 255, 0 rises to
        // TabWidth.Min, 1000 falls to GutterWidth.Max and 99999 to RunTimeLimit.Max.
        page.seFontSize->setValue(256);
        EXPECT_EQ(page.seFontSize->value(), 255);
        page.seTabWidth->setValue(0);
        EXPECT_EQ(page.seTabWidth->value(), SettingRange::TabWidth.Min);
        page.seGutterWidth->setValue(1000);
        EXPECT_EQ(page.seGutterWidth->value(), SettingRange::GutterWidth.Max);
        dialog.ShowPage(3);
        dialog.DebugPage->seRunTimeLimit->setValue(99999);
        EXPECT_EQ(dialog.DebugPage->seRunTimeLimit->value(), SettingRange::RunTimeLimit.Max);
        return Ok(dialog);
    });
    EXPECT_EQ(Options->FontSize, 255);
    EXPECT_TRUE(SettingsFile().contains("FontSize=255\r\n"));
    // What the dialog wrote reads back the same.
    const TOptions again(home.File("Settings.ini"));
    EXPECT_EQ(again.FontSize, 255);
    // Read back, those limits are tab width 1, gutter 200 and run time 3600.
    EXPECT_EQ(again.TabWidth, 1);
    EXPECT_EQ(again.GutterWidth, 200);
    EXPECT_EQ(again.PHP.RunTimeLimit, 3600);
}

TEST_F(OptionsDlgTest, CancelAfterAColourChangeRestoresItInTheOpenDocuments) {
    TDocument* document = Open("a.php", "<?php /* note */\n");
    // Highlighter 0 is the PHP scheme whose comment colour is followed.
    THighlighter& php = *Syntax->Highlighter(0);
    const long before = CommentForeground(*document->Editor, php);
    RunOptions([&](TOptionsDlg& dialog) {
        ChooseElement(dialog, 0, "Comment");
        TSyntaxPage& page = *dialog.SyntaxPage;
        EXPECT_TRUE(page.ceForeground->isEnabled());
        // The pick applies at once to the open document and to the preview, and Tag becomes 1 to
        // mark the scheme as changed.
        page.ceForeground->Pick(ColorRefOfRgb(0xFF0000));
        EXPECT_EQ(php.Tag, 1);
        EXPECT_EQ(CommentForeground(*document->Editor, php), 0x0000FF); // BGR: red
        EXPECT_EQ(CommentForeground(*page.sePreview, php), 0x0000FF);
        return Cancel(dialog);
    });
    // Cancel clears Tag, restores the original colour and writes no scheme file.
    EXPECT_EQ(php.Tag, 0);
    EXPECT_EQ(CommentForeground(*document->Editor, php), before);
    EXPECT_FALSE(QFile::exists(home.File("Syntax/php.ini")));
}

TEST_F(OptionsDlgTest, OkWritesTheChangedSchemesOnly) {
    Open("a.php", "<?php /* note */\n");
    RunOptions([](TOptionsDlg& dialog) {
        ChooseElement(dialog, 0, "Comment");
        // The comment is italic already, so bold is added to it; its background is set to no
        // colour.
        dialog.SyntaxPage->cbBold->setChecked(true);
        dialog.SyntaxPage->ceBackground->miNoColor->trigger();
        // Index 3 is the CSS scheme, selected but never edited, so it gets no file.
        dialog.SyntaxPage->cbSyntax->setCurrentIndex(3); // CSS: looked at only
        return Ok(dialog);
    });
    // Writing the changed scheme clears its Tag again.
    EXPECT_EQ(Syntax->Highlighter(0)->Tag, 0);
    const IniFile scheme(home.File("Syntax/php.ini"));
    EXPECT_EQ(scheme.ReadInteger("Comment", "Style", -1), StyleBold | StyleItalic);
    EXPECT_EQ(scheme.ReadInteger("Comment", "Background", -1), ColorNone);
    EXPECT_FALSE(QFile::exists(home.File("Syntax/Css.ini")));
}

TEST_F(OptionsDlgTest, AClickIntoACommentOfThePreviewPicksTheCommentElement) {
    RunOptions([this](TOptionsDlg& dialog) {
        TSyntaxPage& page = *dialog.SyntaxPage;
        dialog.ShowPage(1);
        EXPECT_EQ(dialog.lbTitle->text(), "Настроки синтаксиса");
        // No scheme is chosen yet, so the bold box starts disabled.
        EXPECT_FALSE(page.cbBold->isEnabled());
        page.cbSyntax->setCurrentIndex(0);
        EXPECT_EQ(page.cbAttr->currentIndex(), 0);
        page.cbAttr->setCurrentText("String");
        EXPECT_EQ(page.cbAttr->currentText(), "String");
        // Line 1 is "/* Greets the visitor */": a click there, as the user gives it.
        dialog.show();
        // The preview needs real geometry before positions can be turned into pixels.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QsciScintilla& preview = *page.sePreview;
        const long at = long(preview.positionFromLineIndex(1, 5));
        const QPoint point(
            int(preview.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, at)) + 1,
            int(preview.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, at)) + 2);
        QTest::mouseClick(preview.viewport(), Qt::LeftButton, {}, point);
        preview.viewport()->repaint();
        // The click selects the Comment element and loads its colour and style into the controls
        // without marking the scheme as changed.
        EXPECT_EQ(page.cbAttr->currentText(), "Comment");
        const SchemeAttribute& comment =
            page.CurrentScheme->Attributes()[size_t(page.CurrentScheme->AttributeIndex("Comment"))];
        EXPECT_EQ(page.ceForeground->Color(), comment.Foreground);
        EXPECT_EQ(page.cbItalic->isChecked(), bool(comment.Style & StyleItalic));
        EXPECT_EQ(Syntax->Highlighter(0)->Tag, 0);
        return Cancel(dialog);
    });
}

TEST_F(OptionsDlgTest, MoreColoursAsksTheColourDialog) {
    // The scripted colour dialog answers with this colour.
    dialogs->colors.push_back(QColor(0x12, 0x34, 0x56));
    RunOptions([](TOptionsDlg& dialog) {
        ChooseElement(dialog, 0, "Comment");
        dialog.SyntaxPage->ceForeground->miMoreColors->trigger();
        // The picker holds the colour converted by ColorRefOfRgb and shows it as #123456.
        EXPECT_EQ(dialog.SyntaxPage->ceForeground->Color(), ColorRefOfRgb(0x123456));
        EXPECT_EQ(dialog.SyntaxPage->ceForeground->text(), "#123456");
        return Cancel(dialog);
    });
    EXPECT_EQ(Syntax->Highlighter(0)->Tag, 0);
}

TEST_F(OptionsDlgTest, TheCodePageSwitchesTheAutomaticListAndSetsItsDelay) {
    auto* assist = window.findChild<TCodeAssist*>(TCodeAssist::kName);
    ASSERT_NE(assist, nullptr);
    EXPECT_EQ(assist->scpCode().AutoOpenDelay(), 100);
    RunOptions([](TOptionsDlg& dialog) {
        // Page 5 is the code page; its delay slider runs from 1 to 15 in tenths of a second, so 15
        // shows 1.5 and opens the list after 1500 ms.
        dialog.ShowPage(5);
        TCodePage& page = *dialog.CodePage;
        EXPECT_TRUE(page.cbCodeParams->isChecked());
        EXPECT_EQ(page.tbDelay->minimum(), 1);
        EXPECT_EQ(page.tbDelay->maximum(), 15);
        page.tbDelay->setValue(15);
        EXPECT_EQ(page.lbDelay->text(), "1.5 сек");
        return Ok(dialog);
    });
    EXPECT_EQ(assist->scpCode().AutoOpenDelay(), 1500);
    RunOptions([](TOptionsDlg& dialog) {
        dialog.ShowPage(5);
        // Unchecking the automatic list disables the slider and leaves the assist without a delay,
        // while the file still keeps the delay 15 after AutoCodeHints=0.
        dialog.CodePage->cbCodeParams->setChecked(false);
        EXPECT_FALSE(dialog.CodePage->tbDelay->isEnabled());
        return Ok(dialog);
    });
    EXPECT_EQ(assist->scpCode().AutoOpenDelay(), std::nullopt);
    EXPECT_TRUE(SettingsFile().contains("AutoCodeHints=0\r\nAutoCodeDelay=15\r\n"));
}

TEST_F(OptionsDlgTest, HelpOpensTheTopicOfTheDialog) {
    // The topic file in the temporary home that the help button has to open.
    home.Write("help/options_dlg.htm", "<html><title>Настройки</title><body>help</body></html>");
    RunOptions([](TOptionsDlg& dialog) {
        dialog.btnHelp->click();
        return Cancel(dialog);
    });
    auto* help = window.findChild<THelpWindow*>(THelpWindow::kName);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->Browser()->source().toString().endsWith("options_dlg.htm"));
}

TEST_F(OptionsDlgTest, AFileThatCannotBeWrittenIsToldAndTheDialogStays) {
    // A directory in place of Settings.ini makes the write fail.
    ASSERT_TRUE(QFile::remove(home.File("Settings.ini")));
    ASSERT_TRUE(QDir(home.Path()).mkdir("Settings.ini"));
    RunOptions([](TOptionsDlg& dialog) {
        dialog.EditorPage->seTabWidth->setValue(9);
        dialog.BtnOk->click();
        // The failed write must not close the dialog as accepted.
        EXPECT_TRUE(dialog.isVisible() || dialog.result() != QDialog::Accepted);
        return Cancel(dialog);
    });
    // One message names the path that could not be written.
    EXPECT_EQ(dialogs->messages, QStringList({"Не могу записать в " + home.File("Settings.ini")}));
    // Stored in memory all the same: the documents use it.
    EXPECT_EQ(Options->TabWidth, 9);
}

// The page "Основные" over a desktop that answers from a table.
class ProgramPageTest : public OptionsDlgTest, protected FakeDesktop {
protected:
    // The fake desktop's default for text/css is the same entry that is later set for PHP, so .css
    // starts in the list.
    ProgramPageTest() { defaults.insert("text/css", "kestrune.desktop"); }

    // Built directly rather than through RunOptions, so the case works it without a modal loop and
    // clicks OK itself.
    TOptionsDlg dialog{*app, associations, &window};
    TProgramPage& page = *dialog.ProgramPage;

    QStringList Listed() const { return page.Associations(); }
};

TEST_F(ProgramPageTest, ListsTheDefaultsAndChangesThemOnOk) {
    WriteBytes(list, "[Default Applications]\ntext/css=kestrune.desktop;\n");
    dialog.ShowPage(2);
    EXPECT_EQ(dialog.lbTitle->text(), "Настройки программы");
    EXPECT_EQ(Listed(), QStringList{".css"});
    // "PHP" and ".php" end up as a single .php entry.
    page.edAssociation->setText("PHP");
    page.btnAddAssociation->click();
    page.edAssociation->setText(".php");
    page.btnAddAssociation->click();
    EXPECT_EQ(Listed(), QStringList({".css", ".php"}));
    // Nothing reaches the desktop before OK.
    EXPECT_EQ(defaults.value("application/x-php"), "");

    page.clbAssociations->setCurrentRow(0);
    // Removing asks first: Cancel keeps the row, Ok removes it.
    dialogs->buttons.push_back(QMessageBox::Cancel);
    page.btnRemoveAssociation->click();
    EXPECT_EQ(Listed(), QStringList({".css", ".php"}));
    dialogs->buttons.push_back(QMessageBox::Ok);
    page.btnRemoveAssociation->click();
    EXPECT_EQ(Listed(), QStringList{".php"});
    EXPECT_EQ(dialogs->messages.value(0), "Удалить выделенное расширение из списка ? Ассоциации "
                                          "останутся неизмененными.\t");

    // On OK the page sets the default for application/x-php through the desktop, drops the
    // text/css line from the list file and stores the extensions left in the list.
    dialog.BtnOk->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(calls.contains(QStringList({"default", "kestrune.desktop", "application/x-php"})));
    EXPECT_EQ(ReadBytes(list), QByteArray("[Default Applications]\n"));
    EXPECT_EQ(Options->Associations, ".php");
}

TEST_F(ProgramPageTest, AnExtensionTheDesktopDoesNotKnowIsRefused) {
    dialog.ShowPage(2);
    // A name the desktop's types do not know is refused with one message.
    page.edAssociation->setText("no-such-extension-here");
    page.btnAddAssociation->click();
    EXPECT_EQ(Listed(), QStringList{".css"});
    EXPECT_EQ(dialogs->messages.size(), 1);
}

TEST_F(ProgramPageTest, TheStartAndExplorerChoicesAreStored) {
    dialog.ShowPage(2);
    // By default the last folder is used, so the folder box is disabled, and reopening and
    // autosave are on.
    EXPECT_TRUE(page.rbLastDir->isChecked());
    EXPECT_FALSE(page.edDirMyComp->isEnabled());
    EXPECT_TRUE(page.cbReopenDocuments->isChecked());
    EXPECT_TRUE(page.cbAutoSave->isChecked());
    // Choosing a fixed folder enables the folder box.
    page.rbThisDir->setChecked(true);
    EXPECT_TRUE(page.edDirMyComp->isEnabled());
    page.edDirMyComp->SetText(home.Path());
    page.cbNewDocument->setChecked(true);
    page.seAutoSaveTime->setValue(12);
    page.cbReopenDocuments->setChecked(false);
    dialog.BtnOk->click();
    EXPECT_FALSE(Options->MyComputerLastFolder);
    EXPECT_EQ(Options->MyComputerFolder, home.Path());
    EXPECT_TRUE(Options->NewDocument);
    EXPECT_EQ(Options->AutoSaveTime, 12);
    EXPECT_FALSE(Options->ReopenDocuments);
    const QByteArray file = SettingsFile();
    // MyCompLastFolder=0 is how the choice of rbThisDir is stored.
    for (const char* key : {"MyCompLastFolder=0\r\n", "NewDocument=1\r\n", "AutoSaveTime=12\r\n",
                            "ReopenDocuments=0\r\n"})
        EXPECT_TRUE(file.contains(key)) << key;
}

} // namespace
