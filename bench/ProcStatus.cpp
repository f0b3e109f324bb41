/*
 * Finds one field in a process's /proc status text and returns its number, leaving off the unit.
 */
#include "ProcStatus.h"

#include <fstream>

long StatusKiB(const std::string& process, const std::string& field)
{
    std::ifstream status("/proc/" + process + "/status");
    // The colon stops a name from matching a longer one that begins the same way.
    const std::string key = field + ':';
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, key.size(), key) == 0)
            return std::stol(line.substr(key.size()));
    return -1;
}
