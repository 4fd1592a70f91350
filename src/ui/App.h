#pragma once

#include "core/LongWork.h"
#include "core/codemodel/CodeNavigator.h"
#include "core/codemodel/ReparseTrigger.h"
#include "core/codemodel/Vocabulary.h"
#include "core/php/PHPDefinition.h"

#include <QString>
#include <memory>

class QComboBox;
class QMainWindow;
class TAutoComplete;
class TAutoCorrect;
class TClock;
class TClipLibrary;
class TCodePages;
class TColorPalette;
class TCommands;
class TCrashRecovery;
class TDockPanel;
class TDocuments;
class TEditorMenu;
class TExplorerPanel;
class THistory;
class TMainForm;
class TOpenDocuments;
class TOptions;
class TProject;
class TPreparations;
class TResultsPanel;
class TSyntax;
class TTemplates;
class TWorkingSet;

// The places of the main window that the subsystems fill; all of them belong to the window.
struct TWorkbench {
    QMainWindow* Window = nullptr;
    TDockPanel* dpMyComputer = nullptr; // prepared files
    TDockPanel* dpCode = nullptr;       // code inspector
    TDockPanel* dpProject = nullptr;    // project tree
    TDockPanel* dpLibrary = nullptr;    // snippet library
    TResultsPanel* dpResult = nullptr;
    TExplorerPanel* pnlExplorer = nullptr;
    // The context menu of every editor.
    TEditorMenu* EditorMenu = nullptr;
    QComboBox* cbWorkingSet = nullptr;
};

// The application object: every store and service of the program with its owner and lifetime.
// BuildApp (app/Composition.h) creates it, for the program and for the widget tests alike, and
// hands it to each subsystem's wiring function, which takes from it what the subsystem needs.
//
// Members are freed in reverse order: the documents first, then the main window with its
// commands and panels (stopping the long work they run), the long work state, the code model
// and vocabularies, the highlighters the editors used to the end, and last the settings.
class TApp {
public:
    TApp(QString home, const TClock& clock);
    ~TApp();
    TApp(const TApp&) = delete;
    TApp& operator=(const TApp&) = delete;

    // The program home: Settings.ini and the data folders.
    const QString Home;
    // Home + "/" + relative.
    QString HomePath(const QString& relative) const;
    // The clock of every timed rule (re-parse pause, run time limits).
    const TClock& Clock;

    std::unique_ptr<TOptions> Options;
    // The document templates of "Новый из шаблонов", written at the session's end.
    std::unique_ptr<TTemplates> Templates;
    std::unique_ptr<TSyntax> Syntax;
    TPHPDefinition CodeModel;
    TVocabulary Vocabulary{CodeModel};
    TReparseTrigger Reparse;
    // The code templates of "~" and Ctrl+J and the corrections made while typing, each kept in
    // its file of the Patterns folder.
    std::unique_ptr<TAutoComplete> AutoComplete;
    std::unique_ptr<TAutoCorrect> AutoCorrect;
    // The go to definition jumps, for going back and forward.
    TCodeNavigator Navigator;
    // The code page tables of "CodePages".
    std::unique_ptr<TCodePages> CodePages;
    // Find or replace in files, a preview run or a code check going on in the background.
    TLongWork Work;
    // The recently closed files, the saved layouts of the window, the current project.
    std::unique_ptr<THistory> History;
    std::unique_ptr<TWorkingSet> WorkingSets;
    std::unique_ptr<TProject> Project;
    // The documents open at the end of the last session.
    std::unique_ptr<TOpenDocuments> OpenDocuments;

    std::unique_ptr<TMainForm> MainForm;
    // The open documents go before the window that shows their editors.
    std::unique_ptr<TDocuments> Documents;
    // The recovery copies of the modified documents; it goes before them.
    std::unique_ptr<TCrashRecovery> Recovery;
    // The prepared files of the "Мой компьютер" panel.
    std::unique_ptr<TPreparations> Preparations;
    // The colour palettes of the "Цвет" menu and the snippet libraries of "Библиотека".
    std::unique_ptr<TColorPalette> ColorPalettes;
    std::unique_ptr<TClipLibrary> ClipLibrary;
    // Owned by the main window.
    TCommands* Commands = nullptr;
    TWorkbench Workbench;
};
