#pragma once
// Threads that start or end, told to SkinThreads by a TLS callback of the
// module holding the engine (the program's exe or the engine's DLL): a new
// thread is watched while the whole process wears a skin, and a thread that
// ends gives its windows back and frees its engine.

namespace lanvero {

// Referenced by SkinThreads so that the callback stays in the module when
// it is linked from a static library.
void KeepThreadEndCallback();

}  // namespace lanvero
