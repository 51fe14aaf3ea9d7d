/*
 * Turns one FileSystem listing into the Add To List box's rows. A NotAnswering or any other unread
 * status throws ServiceError. FolderChain's steps then fill the rows at depths 0, 1, 2 and so on,
 * the last being the folder itself, and each subfolder follows one level deeper with its joined
 * path.
 */
#include "window/FolderListing.h"

#include "services/FileSystem.h"
#include "services/ServiceError.h"

namespace orbilo::help {

FolderView ReadFolderView(FileSystem& files, const std::string& folder, bool programsOnly) {
    const FolderListing listing = files.ListFolder(folder, programsOnly ? FileFilter::Programs : FileFilter::All);
    if (listing.status == ListingStatus::NotAnswering) throw ServiceError(folder + " is not answering");
    if (listing.status != ListingStatus::Read) throw ServiceError("cannot read " + folder);
    const char separator = files.Separator();
    FolderView view;
    for (FolderStep& step : FolderChain(folder, separator)) {
        const int depth = static_cast<int>(view.rows.size());
        view.rows.push_back({std::move(step.name), std::move(step.path), depth});
    }
    view.currentRow = view.rows.size() - 1;
    const int depth = static_cast<int>(view.rows.size());
    for (const std::string& name : listing.folders) view.rows.push_back({name, JoinPath(folder, name, separator), depth});
    view.files = listing.files;
    return view;
}

}  // namespace orbilo::help
