#include "sound/SoundFileSize.h"

#include <sys/stat.h>

// Only the size from the directory entry: nothing of the file is read.
bool isOversizedSoundFile(const char *path) {
    struct stat info;
    if (stat(path, &info) != 0) return false;
    return S_ISREG(info.st_mode) && info.st_size > kMaxSoundFileBytes;
}
