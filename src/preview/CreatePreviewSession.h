// Builds the preview session of a browser item from its sibling rows.
#pragma once

class ItemFile;
class PreviewSession;

// A new session without parent (the viewer takes it), or null for a file whose
// extension is in no set.
PreviewSession* createPreviewSession(ItemFile* item);
