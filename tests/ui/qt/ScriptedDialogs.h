// Dialogs for the window tests: every box and file dialog takes its answer
// from a script the test wrote beforehand, and every text shown is kept.
// A question or dialog without a scripted answer fails the test.
#pragma once

#include "ui/Dialogs.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <string>

namespace varnelux::testing {

class TScriptedDialogs final : public ui::TDialogs {
public:
    // The answers, in the order they are asked.
    void AnswerYes() { answers_.push_back("yes"); }
    void AnswerNo() { answers_.push_back("no"); }
    void AnswerCancel() { answers_.push_back("cancel"); }
    // A file name for the next file dialog; empty cancels it.
    void ChooseFile(const QString& fileName) { answers_.push_back("file:" + fileName.toStdString()); }

    // Every message, error and question shown, in order.
    QStringList Shown;
    // The initial folder of the last file dialog.
    QString LastDialogFolder;

    bool AllAnswered() const { return answers_.empty(); }
    bool WasShown(const QString& text) const { return Shown.contains(text); }
    // The first text shown that begins with `start`, or empty.
    QString ShownStartingWith(const QString& start) const;

    void ShowMessage(const QString& text) override;
    void ShowError(const QString& text) override;
    bool AskYesNo(const QString& question) override;
    ui::TAnswer AskYesNoCancel(const QString& question) override;
    QString OpenFileName(const ui::TFileDialogSpec& spec) override;
    QString SaveFileName(const ui::TFileDialogSpec& spec) override;

private:
    std::string Next(const QString& asked);
    std::deque<std::string> answers_;
};

// Installs scripted dialogs for the lifetime of a test and puts the previous
// ones back afterwards.
class TScriptedDialogsScope {
public:
    TScriptedDialogsScope();
    ~TScriptedDialogsScope();
    TScriptedDialogs& operator*() { return *dialogs_; }
    TScriptedDialogs* operator->() { return dialogs_; }

private:
    TScriptedDialogs* dialogs_;
    std::unique_ptr<ui::TDialogs> previous_;
};

} // namespace varnelux::testing
