#pragma once

namespace inmeeting {

// Sets up and takes down the group of in-meeting modules this module belongs to.
void InitModuleGroup();
void UninitModuleGroup();

// The host's view: how often each was called, and whether the group is up.
int InitModuleGroupCount();
int UninitModuleGroupCount();
bool IsModuleGroupInitialized();
void ResetModuleGroupForTesting();

}  // namespace inmeeting
