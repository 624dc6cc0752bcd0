/*
 * Turns a relative file name into one under the folder the launcher reports, and tests with stat,
 * statvfs and access whether a file can be read or written. Names are resolved first and checked
 * afterwards, since the checks take a path as it stands. Each check stops at its first obstacle
 * and returns the reason as text.
 */
#include "options/GameFiles.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "shell/PrintableName.h"

namespace {

std::string folderOf(const std::string &path) {
    // "a/b.rec" gives "a" and a bare "b.rec" gives "."; "/b.rec" needs its own case, because
    // cutting at 0 would leave an empty name.
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

std::string pathFromCaller(const std::string &path) {
    const char *caller = std::getenv(kCallerFolderVariable);
    if (path.empty() || path[0] == '/' || !caller || caller[0] != '/') return path;
    return std::string(caller) + "/" + path;
}

std::string checkFileToWrite(const std::string &path) {
    struct stat info;
    const bool exists = stat(path.c_str(), &info) == 0;
    // ENOENT is let through, as it comes both for a new file and for a missing folder; the stat of
    // the folder below tells the two apart.
    if (!exists && errno != ENOENT) return std::strerror(errno);
    if (exists && S_ISDIR(info.st_mode)) return "it is a folder";
    if (exists && !S_ISREG(info.st_mode)) return "it is not a regular file";

    const std::string folder = folderOf(path);
    struct stat folderInfo;
    if (stat(folder.c_str(), &folderInfo) != 0) {
        if (errno == ENOENT) return "the folder '" + printableName(folder) + "' does not exist";
        return "the folder '" + printableName(folder) + "': " + std::strerror(errno);
    }
    if (!S_ISDIR(folderInfo.st_mode)) return "'" + printableName(folder) + "' is not a folder";
    struct statvfs fileSystem;
    if (statvfs(folder.c_str(), &fileSystem) == 0 && (fileSystem.f_flag & ST_RDONLY))
        return "the folder '" + printableName(folder) + "' is on a read-only file system";
    // Both the file and its folder: the recording may replace the file or
    // write it afresh.
    if (exists && access(path.c_str(), W_OK) != 0) return std::strerror(errno);
    // Making or replacing a name in a folder takes search permission as well as write permission.
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return "the folder '" + printableName(folder) + "' cannot be written: " + std::strerror(errno);
    return "";
}

std::string checkFileToRead(const std::string &path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return std::strerror(errno);
    if (S_ISDIR(info.st_mode)) return "it is a folder";
    if (!S_ISREG(info.st_mode)) return "it is not a regular file";
    if (access(path.c_str(), R_OK) != 0) return std::strerror(errno);
    return "";
}
