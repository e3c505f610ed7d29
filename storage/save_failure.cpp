/*
 * Chooses the words shown for each cause of a failed save. A full disk gets a fixed text without a
 * path; the other causes share one opening, then name the file or folder concerned, and those with
 * a known remedy say what to do next.
 */
#include "storage/save_failure.h"

#include "storage/path_parts.h"

const char* const SaveErrorText =
    "Cannot save Checkbook data because there is not enough free disk space.\n"
    "Delete files to free disk space and then try again.";
const char* const SaveErrorCaption = "Error Saving File";

std::string SaveFailureText(SaveFailure cause, const std::string& path, const std::string& windowsText) {
    const std::string start = "Tillory cannot save the account: ";
    // There is no default label: a cause without a case here drops out of the switch and gets the
    // general text at the end, as Other does.
    switch (cause) {
    case SaveFailure::DiskFull: return SaveErrorText;
    case SaveFailure::FileInUse:
        return start + "another program is using its file\n" + path +
               "\nClose that program, or wait until it has finished with the file, and then try again.";
    case SaveFailure::WriteProtected:
        return start + "the drive is write-protected.\n" + path +
               "\nTurn off the drive's write protection and then try again.";
    case SaveFailure::DriveGone:
        return start + "its drive or folder cannot be found.\n" + path +
               "\nThe drive may have been removed. Put it back and then try again.";
    case SaveFailure::FolderIsAFile:
        // The folder is named instead of the file, because it is the folder's path that a file
        // occupies.
        return start + FolderOf(path) + " is a file, not a folder.\nMove or rename that file, and then try again.";
    case SaveFailure::AccessDenied:
        return start + "Windows does not allow it to write\n" + path +
               "\nThe file may be marked read-only, the folder may be one you cannot change, or the drive may be "
               "write-protected.";
    case SaveFailure::Other: break;
    }
    return start + "Windows reports an error for its file\n" + path + "\n" + windowsText;
}
