#pragma once
// A rename the kernel refuses, for the rows whose point is a folder that
// cannot be moved. Permissions cannot show it: the tests run as root too,
// whom no mode stops. So the process asks the kernel (a seccomp filter) to
// answer every rename that must not replace what stands at the new name
// (renameat2 with RENAME_NOREPLACE) with an error: EPERM, as a folder of the
// immutable attribute or a locked mount point answers, or EINVAL, as a file
// system answers that cannot rename so. Other renames go on as ever.
//
// It cannot be undone, so it is meant for a case run in a child process of
// its own (support::RanInChild).

namespace support {

// False, the filter not set, where the kernel or the machine's kind does not
// allow it.
bool RefuseExclusiveRenames(int error);

}  // namespace support
