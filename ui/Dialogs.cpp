/*
 * Puts Qt message boxes and file dialogs behind the TDialogs interface. A function-local static
 * holds the installed dialogs, which SetDialogs can swap. Each box opens under a TBoxGuard, which
 * counts open boxes so that BoxOpen can answer; nested boxes add to the count. Boxes use the
 * active window as parent and the application's display name as title.
 */
#include "ui/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace varnelux::ui {

namespace {

// Rises by one for each live TBoxGuard and falls when it ends; above zero means a box is open.
int openBoxes = 0;

QWidget* BoxParent()
{
    // May be null, and then the box has no parent window.
    return QApplication::activeWindow();
}

QString Title()
{
    return QApplication::applicationDisplayName();
}

QFileDialog::Options DialogOptions()
{
    // Qt's own dialog when there is no desktop to ask (offscreen, tests).
    return QGuiApplication::platformName() == QLatin1String("offscreen")
               ? QFileDialog::DontUseNativeDialog
               : QFileDialog::Options();
}

QString ChosenFile(QFileDialog& dialog)
{
    // Gives an empty string when the dialog is not accepted or nothing is selected.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

class TQtDialogs final : public TDialogs {
public:
    void ShowMessage(const QString& text) override
    {
        TBoxGuard guard;
        QMessageBox::information(BoxParent(), Title(), text);
    }

    void ShowError(const QString& text) override
    {
        TBoxGuard guard;
        QMessageBox::critical(BoxParent(), Title(), text);
    }

    bool AskYesNo(const QString& question) override
    {
        TBoxGuard guard;
        return QMessageBox::question(BoxParent(), Title(), question,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
               == QMessageBox::Yes;
    }

    TAnswer AskYesNoCancel(const QString& question) override
    {
        TBoxGuard guard;
        switch (QMessageBox::question(BoxParent(), Title(), question,
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                      QMessageBox::Yes)) {
        case QMessageBox::Yes: return TAnswer::Yes;
        case QMessageBox::No: return TAnswer::No;
        // Any result but Yes or No counts as Cancel.
        default: return TAnswer::Cancel;
        }
    }

    QString OpenFileName(const TFileDialogSpec& spec) override
    {
        TBoxGuard guard;
        QFileDialog dialog(BoxParent(), spec.Caption, spec.Folder, spec.Filter);
        dialog.setOptions(DialogOptions());
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(spec.DefaultExt);
        if (!spec.FileName.isEmpty())
            dialog.selectFile(spec.FileName);
        return ChosenFile(dialog);
    }

    QString SaveFileName(const TFileDialogSpec& spec) override
    {
        TBoxGuard guard;
        QFileDialog dialog(BoxParent(), spec.Caption, spec.Folder, spec.Filter);
        // The program asks its own overwrite question.
        dialog.setOptions(DialogOptions() | QFileDialog::DontConfirmOverwrite);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(spec.DefaultExt);
        if (!spec.FileName.isEmpty())
            dialog.selectFile(spec.FileName);
        return ChosenFile(dialog);
    }
};

std::unique_ptr<TDialogs>& Installed()
{
    // Created on first use with the Qt dialogs.
    static std::unique_ptr<TDialogs> dialogs = std::make_unique<TQtDialogs>();
    return dialogs;
}

} // namespace

TDialogs& Dialogs()
{
    return *Installed();
}

std::unique_ptr<TDialogs> SetDialogs(std::unique_ptr<TDialogs> dialogs)
{
    std::unique_ptr<TDialogs> previous = std::move(Installed());
    // A null argument brings the Qt dialogs back, so Installed() never holds null.
    Installed() = dialogs ? std::move(dialogs) : std::make_unique<TQtDialogs>();
    return previous;
}

bool BoxOpen()
{
    return openBoxes > 0;
}

TBoxGuard::TBoxGuard()
{
    // Paired with the decrement in the destructor; copying is deleted, so each guard counts once.
    ++openBoxes;
}

TBoxGuard::~TBoxGuard()
{
    --openBoxes;
}

} // namespace varnelux::ui
