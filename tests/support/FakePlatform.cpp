// The stand-in's core: the call log, what the stand-in answers, the handles
// it gives out, and the guard around its own work. The functions of each
// library are in FakeGl.cpp, FakeSdl.cpp, FakeMixer.cpp and FakeFonts.cpp.

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "FakeCalls.h"

namespace fake {
namespace {

// Shared by all the fake libraries, so it keeps the order of calls across them.
std::vector<Call> log;
Config settings;

struct Loaded {
    std::string name;
};
// Not cleared by reset(), so a name keeps the same handle for the whole run.
std::map<std::string, std::unique_ptr<Loaded>> loaded;

// A depth rather than a flag, so that an inner guard ending does not end the outer one; one per
// thread, so work on another thread is not hidden.
thread_local int busyDepth = 0;

}  // namespace

Busy::Busy() { ++busyDepth; }
Busy::~Busy() { --busyDepth; }

void record(const char *name, std::initializer_list<double> args, std::string_view text) {
    if (!settings.recordCalls) return;
    const std::string &only = settings.recordOnly;
    // recordOnly is a prefix: with "Mix_", Mix_PlayMusic is kept and glEnd is dropped.
    if (!only.empty() && std::string_view(name).substr(0, only.size()) != only) return;
    Busy busy;
    log.push_back(Call{name, std::vector<double>(args), std::string(text)});
}

void *handleFor(const std::string &name) {
    auto &slot = loaded[name];
    if (!slot) slot.reset(new Loaded{name});
    return slot.get();
}

std::string nameOf(const void *handle) {
    // Compares addresses without following them, so a pointer that was never a handle can be
    // passed and gives "".
    for (auto &entry : loaded)
        if (entry.second.get() == handle) return entry.first;
    return "";
}

Config &config() { return settings; }

bool busy() { return busyDepth != 0; }

void reset() {
    log.clear();
    settings = Config();
    resetEvents();
    resetMixer();
}

// This is the live log, not a copy: clearCalls() or reset() empties what the caller holds, whereas
// callsNamed and callsStartingWith return copies.
const std::vector<Call> &calls() { return log; }

std::vector<Call> callsNamed(const std::string &name) {
    std::vector<Call> out;
    for (const Call &c : log)
        if (c.name == name) out.push_back(c);
    return out;
}

std::vector<Call> callsStartingWith(const std::string &prefix) {
    std::vector<Call> out;
    for (const Call &c : log)
        if (c.name.compare(0, prefix.size(), prefix) == 0) out.push_back(c);
    return out;
}

void clearCalls() { log.clear(); }

std::string describe(const Call &call) {
    std::string s = call.name + "(";
    bool first = true;
    // Empty text is left out altogether, so playing null music reads Mix_PlayMusic(0), against
    // Mix_PlayMusic("Music/Track1.ogg", 0) for a loaded track.
    if (!call.text.empty()) {
        s += "\"" + call.text + "\"";
        first = false;
    }
    for (double a : call.args) {
        char buf[64];
        // Nine digits would round a large whole number, turning 1234567891 into 1.23456789e+09;
        // below 1e15 it is printed in full.
        if (std::fabs(a) < 1e15 && a == std::floor(a))
            std::snprintf(buf, sizeof buf, "%.0f", a);  // enums and flags exactly
        else
            std::snprintf(buf, sizeof buf, "%.9g", a);
        s += (first ? "" : ", ");
        s += buf;
        first = false;
    }
    return s + ")";
}

std::vector<std::string> describeAll(const std::vector<Call> &list) {
    std::vector<std::string> out;
    for (const Call &c : list) out.push_back(describe(c));
    return out;
}

}  // namespace fake
