#pragma once
// On initialisation the library makes sure the PlanoScript test script exists and
// writes its sixteen companion script files (resources of the module) into
// Planora's folder of kind 2.

// Nothing is reported: a file Planora refuses is skipped, and the next one is tried.
void InstallCompanionFiles();
