#pragma once
// Start and shutdown of the skin engine in a program. A program creates one
// SkinEngineScope before its forms (after its application object) and keeps
// it until its message loop ends; from then on a TSkinData on a form is all
// the skinning needs.

namespace lanvero {

// What the engine's modules do once per process before any skin is worn,
// whichever thread comes first: the skin component's class for stored
// layouts, frame painting, and the system fonts that the skinners of every
// thread read (made now, so that no two threads make them at once).
void StartEngineModules();

class SkinEngineScope {
 public:
  // Registers TSkinData for stored layouts and creates the window tracker,
  // which the components report to.
  SkinEngineScope();
  // Gives every skinned window back, removes the hooks and stops frame
  // painting.
  ~SkinEngineScope();
  SkinEngineScope(const SkinEngineScope&) = delete;
  SkinEngineScope& operator=(const SkinEngineScope&) = delete;
};

}  // namespace lanvero
