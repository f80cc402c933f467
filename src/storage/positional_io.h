#pragma once
// Reading and writing an open file at a byte offset, for the files kept by
// position (sectioned statistics files, the game log, progression records).
// The file's own offset is never moved, so a reader and a writer may share it.
#include <cstddef>
#include <cstdint>
#include <string>

// Reads up to `size` bytes at `offset`; fewer only at the end of the file or
// on a read error (0 then).
size_t ReadAt(int fd, int64_t offset, char* buffer, size_t size);

// Writes all of `bytes` at `offset`; false when the file took fewer.
bool WriteAt(int fd, int64_t offset, const std::string& bytes);

// The size of the open file in bytes; 0 when it cannot be had.
int64_t FileSize(int fd);
