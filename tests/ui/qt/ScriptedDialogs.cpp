/*
 * Answers dialogs from a queue of strings that the test filled in advance, and records each text
 * shown. The scope object installs such dialogs and puts the previous ones back afterwards.
 */
#include "tests/ui/qt/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace varnelux::testing {

std::string TScriptedDialogs::Next(const QString& asked)
{
    // An empty script fails the test but returns "cancel", so the caller goes on as after a
    // cancelled box. AskYesNo then adds a second failure and returns false.
    if (answers_.empty()) {
        ADD_FAILURE() << "No scripted answer for: " << asked.toStdString();
        return "cancel";
    }
    std::string answer = answers_.front();
    answers_.pop_front();
    return answer;
}

QString TScriptedDialogs::ShownStartingWith(const QString& start) const
{
    for (const QString& text : Shown)
        if (text.startsWith(start))
            return text;
    return {};
}

void TScriptedDialogs::ShowMessage(const QString& text)
{
    Shown << text;
}

void TScriptedDialogs::ShowError(const QString& text)
{
    Shown << text;
}

bool TScriptedDialogs::AskYesNo(const QString& question)
{
    Shown << question;
    const std::string answer = Next(question);
    EXPECT_TRUE(answer == "yes" || answer == "no") << "Yes/No asked, scripted: " << answer << " for "
                                                   << question.toStdString();
    return answer == "yes";
}

ui::TAnswer TScriptedDialogs::AskYesNoCancel(const QString& question)
{
    Shown << question;
    const std::string answer = Next(question);
    // Anything other than "yes" or "no", including the "cancel" of an empty script, means Cancel.
    return answer == "yes" ? ui::TAnswer::Yes : answer == "no" ? ui::TAnswer::No : ui::TAnswer::Cancel;
}

QString TScriptedDialogs::OpenFileName(const ui::TFileDialogSpec& spec)
{
    LastDialogFolder = spec.Folder;
    const std::string answer = Next(spec.Caption);
    EXPECT_EQ(answer.rfind("file:", 0), 0u) << "file dialog opened, scripted: " << answer;
    // The five-character "file:" prefix is stripped; "file:" alone gives an empty name, which
    // cancels the dialog.
    return answer.rfind("file:", 0) == 0 ? QString::fromStdString(answer.substr(5)) : QString();
}

QString TScriptedDialogs::SaveFileName(const ui::TFileDialogSpec& spec)
{
    return OpenFileName(spec);
}

TScriptedDialogsScope::TScriptedDialogsScope()
{
    auto dialogs = std::make_unique<TScriptedDialogs>();
    // The raw pointer is kept before ownership moves into SetDialogs, so the test can still script
    // answers through the scope.
    dialogs_ = dialogs.get();
    previous_ = ui::SetDialogs(std::move(dialogs));
}

TScriptedDialogsScope::~TScriptedDialogsScope()
{
    EXPECT_TRUE(dialogs_->AllAnswered()) << "scripted answers left unused";
    ui::SetDialogs(std::move(previous_));
}

} // namespace varnelux::testing
