#pragma once

#include <string>

// A size in KiB from /proc/<process>/status ("VmRSS", "VmHWM", ...), where
// process is "self" or a process id; -1 when the process or field is gone.
long StatusKiB(const std::string& process, const std::string& field);
