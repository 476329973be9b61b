// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// The application object that creates, shows and ends the forms.

#include "Forms.h"

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QApplication;
class QCoreApplication;

enum class TShowState { Normal, Maximized, MinimizedNoActivate };

using TExceptionEvent = std::function<void(TObject* Sender, std::exception_ptr E)>;

class TApplication : public TObject {
    Q_OBJECT
public:
    TApplication();
    ~TApplication() override;

    // Whether the forms are made in memory only, on no screen: nothing then needs a
    // display, and errors go to standard error, as no one could close an error box.
    // Set before Initialize.
    bool Offscreen() const { return offscreen_; }
    void SetOffscreen(bool Offscreen) { offscreen_ = Offscreen; }

    // Speaks the user's language before Initialize too, for what the command line says
    // (its help, its errors): where the program has a translation into it, an application
    // on no platform, which needs no display, holds the translations until Initialize
    // starts the toolkit. Does nothing where an application runs already (a test's).
    void InitializeLanguage(int argc, char** argv);

    // Starts the toolkit, unless something (a test) already has, and installs the
    // translations into the user's language the program has, its own (compiled in under
    // ":/i18n" as <catalogue>_<language>.qm) and Qt's. Forms shown from here until the
    // event loop first runs are mapped when it runs (TForm::HoldShowingUntilEventLoop).
    void Initialize(int& argc, char** argv);

    // Names the program's desktop entry, which lets the desktop match its windows to its
    // menu entry, and the windows' icon: the desktop's icon of that name, or where its
    // icon theme has none, the program's own, compiled in as ":/icons/<name>.png".
    void SetDesktopFileName(const String& DesktopFileName);

    // Creates a form owned by the application and stores it in Reference before reading
    // its description, so that its handlers can use it; a construction that fails frees
    // the form, nulls Reference and passes the error on. The first form whose
    // construction completes, handlers included, becomes the main form. Reference
    // must outlive the form: freeing the forms nulls it.
    template <class TFormClass>
    void CreateForm(TFormClass*& Reference)
    {
        auto form = std::make_unique<TFormClass>(this);
        TFormClass* const created = form.get();
        Reference = created;
        try {
            form->Construct();
        } catch (...) {
            Reference = nullptr;
            throw;
        }
        Adopt(std::move(form), [&Reference, created] {
            if (Reference == created)
                Reference = nullptr;
        });
    }

    TForm* MainForm() const { return mainForm_; }

    // The show state the program was started with, applied to the main form by Run.
    // The X window system has none, so it is Normal unless set.
    TShowState ShowState() const { return showState_; }
    void SetShowState(TShowState ShowState) { showState_ = ShowState; }

    // Shows the main form in the start-up show state, then handles events until Terminate.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    // What the program ends with once Run returns: 0, or as a program ended by SIGTERM
    // does, 128 + 15, when that is what ended the event loop.
    int ExitCode() const;

    // Called from a catch block: reports the exception being handled through
    // OnException if set, otherwise in the standard error box.
    void HandleException(TObject* Sender);
    void SetOnException(TExceptionEvent OnException) { onException_ = std::move(OnException); }
    static String ExceptionMessage(std::exception_ptr E);

    // Frees every form, newest first, nulls the references CreateForm stored, and forgets
    // the main form.
    void DestroyForms();

    // Frees the forms and the toolkit; what the end of the program does first.
    void Shutdown();

private:
    struct OwnedForm {
        std::unique_ptr<TForm> form;
        std::function<void()> forgetReference;
    };

    void Adopt(std::unique_ptr<TForm> form, std::function<void()> forgetReference);
    void ApplyShowState();
    void EndOnTerminationSignal();

    std::unique_ptr<QCoreApplication> languageApplication_;
    std::unique_ptr<QApplication> ownApplication_;
    std::vector<OwnedForm> forms_;
    TForm* mainForm_ = nullptr;
    TShowState showState_ = TShowState::Normal;
    bool terminated_ = false;
    bool endedBySignal_ = false;
    bool offscreen_ = false;
    bool translationsInstalled_ = false;
    TExceptionEvent onException_;
};

// The one application object. It is never freed, so that nothing of it runs inside
// exit(): the toolkit itself calls exit() when the display goes away, and freeing
// windows then would talk to a connection that is gone.
extern TApplication* const Application;

// Ends the program at once: frees the windows and the toolkit, then exits with ExitCode.
// Called from a handler, it frees the control whose handler is running; that is safe
// only because exit() follows at once and no frame of the freed objects runs again.
[[noreturn]] void Halt(int ExitCode = 0);
