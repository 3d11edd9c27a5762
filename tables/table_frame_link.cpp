/*
 * Keeps the current frame link, never null and not owned, for the table views.
 */
#include "tables/table_frame_link.h"

namespace {
TableFrameLink NeutralLink;
TableFrameLink* InstalledLink = &NeutralLink;
}  // namespace

TableFrameLink& FrameLink() { return *InstalledLink; }

void InstallTableFrameLink(TableFrameLink* link) { InstalledLink = link != nullptr ? link : &NeutralLink; }
