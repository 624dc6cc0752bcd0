#pragma once

// Scratch files for the replay tests, and their bytes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// A name in the test's scratch folder, unique to this process.
inline std::string scratchPath(const std::string &name) {
    return ::testing::TempDir() + "vorlakin_replay_" + std::to_string(getpid()) + "_" + name;
}

inline Bytes readBytes(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string &path, const Bytes &bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}
