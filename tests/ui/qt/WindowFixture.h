// A main window for one test, made in a fresh start folder (the current
// folder while the window is made), with scripted dialogs.
#pragma once

#include "app/UMainForm.h"
#include "tests/ui/qt/ScriptedDialogs.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace varnelux::testing {

class TWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The start folder of the window.
    std::filesystem::path Start() const { return std::filesystem::path(start_.path().toStdString()); }
    // A copy of the shipped example in `folder` (made when missing).
    std::filesystem::path CopyExample(const std::filesystem::path& folder, const std::string& name = "example.inp");
    // Working files Name0 … Name20 present in `folder`.
    static int WorkingFiles(const std::filesystem::path& folder);
    static std::string ReadFile(const std::filesystem::path& file);

    app::TMainForm& Form() { return *form_; }

    TScriptedDialogsScope Dialogs;

private:
    QTemporaryDir start_;
    std::filesystem::path previous_;
    std::unique_ptr<app::TMainForm> form_;
};

} // namespace varnelux::testing
