#pragma once
#include <cerrno>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Whole-file reads and writes for saves. A save either replaces the file completely or leaves the
// old one as it was; a failure is logged and reported, never taken for success.
class Files {
public:
    // Files on disk are outside input: nothing larger than this is read unless asked for.
    static constexpr std::size_t kDefaultReadLimit = 64u << 20;

    // What the name of every temporary file of writeAtomic holds.
    static constexpr std::string_view kTemporaryMark = ".tmp-";

    // Temporary file beside the target, everything written, synced, renamed over the target and the
    // folder synced. The folder must exist. False when any step failed; the temporary file is gone
    // then, and the old file is untouched unless only the final folder sync failed.
    //
    // The temporary is "<path>.tmp-<random>", so no process meets the name of another's leftovers
    // (even one with the same process id), and it is locked while it is written.
    static bool writeAtomic(const std::string& path, std::string_view bytes);

    // As writeAtomic, but the synced file takes the name only when no file has it: a file of that name is
    // never replaced, and the temporary goes again. Taken tells that case from a failure.
    enum class NewFile { Written, Taken, Failed };
    static NewFile writeNew(const std::string& path, std::string_view bytes);

    // Deletes the temporaries in a folder that no writeAtomic is writing: the leftovers of a process
    // that was killed mid-save. Gives how many were deleted.
    static int removeStaleTemporaries(const std::string& folder);

    // Renames a file only when the target name is free; false (logged) when it is taken or the move
    // fails.
    static bool renameNoReplace(const std::string& from, const std::string& to);

    // What a whole-file read found. Only Ok holds the bytes. Failed is the system's refusal at that
    // moment (EIO, EMFILE, EACCES, ...): the file may well read on a later try.
    struct ReadResult {
        enum class Status { Ok, Missing, TooLarge, NotAFile, Failed };
        Status status = Status::Failed;
        std::string bytes;
        int error = 0;  // errno of Failed
        bool ok() const { return status == Status::Ok; }
    };
    // The whole file, read to its end but never past maxBytes; every outcome but Ok and Missing is
    // logged.
    static ReadResult read(const std::string& path, std::size_t maxBytes = kDefaultReadLimit);
    // The bytes of read(), or nullopt for any other outcome.
    static std::optional<std::string> readAll(const std::string& path,
                                              std::size_t maxBytes = kDefaultReadLimit);

    // Test seam: the system calls of writeAtomic and read, counted from the last setFaults().
    enum class Op { Open, Write, Sync, Rename, SyncFolder, OpenRead, Read };
    struct Faults {
        std::optional<Op> failOp;       // which call fails...
        int failOnCall = 1;             // ...on its N-th use (1 = the first)
        int error = EIO;                // with this errno (EINTR must be retried, not fail)
        std::size_t maxWriteChunk = 0;  // when not 0, each write() takes at most this many bytes
    };
    static void setFaults(const Faults& faults);
    static void resetFaults();
};

}  // namespace platform
