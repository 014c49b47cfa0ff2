#pragma once

// Whether the application is closing its windows for a quit: one the system asked
// for (its shutdown, the end of the session) or the one Exit starts after its own
// question. A window that would ask before closing asks nothing then.

bool applicationIsQuitting();
