// The boxes and file dialogs of the program behind one interface, so that
// every window asks through the same door and tests can put scripted answers
// in front of it. While a box is open the edit boxes do not fire their enter
// and exit events (the box takes the focus; that is no leaving of the box).
#pragma once

#include <QString>

#include <memory>

namespace varnelux::ui {

// What a file dialog shows: caption, initial folder, filter in the form
// "Input files (*.inp)", the extension added to a name typed without one,
// and a proposed file name.
struct TFileDialogSpec {
    QString Caption;
    QString Folder;
    QString Filter;
    QString DefaultExt;
    QString FileName;
};

enum class TAnswer { Yes, No, Cancel };

class TDialogs {
public:
    virtual ~TDialogs() = default;
    // The plain message box.
    virtual void ShowMessage(const QString& text) = 0;
    // The error box of an unforeseen failure inside a handler.
    virtual void ShowError(const QString& text) = 0;
    // The Yes/No box.
    virtual bool AskYesNo(const QString& question) = 0;
    // Yes/No/Cancel, for closing with unsaved changes.
    virtual TAnswer AskYesNoCancel(const QString& question) = 0;
    // The full name of the chosen file, empty when the dialog was cancelled.
    virtual QString OpenFileName(const TFileDialogSpec& spec) = 0;
    virtual QString SaveFileName(const TFileDialogSpec& spec) = 0;
};

// The dialogs in use; the Qt boxes unless replaced.
TDialogs& Dialogs();
// Installs other dialogs (a test's scripted answers); returns the previous.
std::unique_ptr<TDialogs> SetDialogs(std::unique_ptr<TDialogs> dialogs);

// True while a box or dialog of the program is open.
bool BoxOpen();

// Marks a box as open for its lifetime; the dialogs use it, and so may any
// window that opens a box of its own.
class TBoxGuard {
public:
    TBoxGuard();
    ~TBoxGuard();
    TBoxGuard(const TBoxGuard&) = delete;
    TBoxGuard& operator=(const TBoxGuard&) = delete;
};

} // namespace varnelux::ui
