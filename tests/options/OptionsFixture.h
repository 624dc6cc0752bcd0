#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "options/StartRequest.h"

// A private folder for each test, which is also where the settings are
// looked for; no launcher folder; an empty recording to show no SDL call.
class OptionsTest : public ::testing::Test {
protected:
    std::string folder;

    void SetUp() override {
        char name[] = "/tmp/vorlakin-options.XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
        setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
        unsetenv("VORLAKIN_CALLER_DIR");
        fake::reset();
    }
    void TearDown() override {
        chmodAll(folder);
        std::string command = "rm -rf '" + folder + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("VORLAKIN_CALLER_DIR");
    }

    static void chmodAll(const std::string &path) {
        std::string command = "chmod -R u+rwx '" + path + "' 2>/dev/null";
        (void)!std::system(command.c_str());
    }

    std::string settingsPath() const { return folder + "/config/vorlakin/settings"; }

    void writeSettings(const std::string &text) {
        mkdir((folder + "/config").c_str(), 0755);
        mkdir((folder + "/config/vorlakin").c_str(), 0755);
        writeFile(settingsPath(), text);
    }

    static void writeFile(const std::string &path, const std::string &text) {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }

    // argv with the program's name in front; "%" in an argument stands for the test's folder.
    StartRequest read(const std::vector<std::string> &args) {
        std::vector<std::string> words = {"vorlakin"};
        for (std::string arg : args) {
            for (size_t at; (at = arg.find('%')) != std::string::npos;) arg.replace(at, 1, folder);
            words.push_back(arg);
        }
        std::vector<const char *> argv;
        for (const std::string &w : words) argv.push_back(w.c_str());
        argv.push_back(nullptr);
        return readStartRequest(int(words.size()), argv.data());
    }
};
