#pragma once

namespace kit {

// Registers the stand-in singletons under the program's URIs
// (SettingsModel, CommunicationModel, MainModel, MainStyle, Enums,
// ConnectionSource) and the module "Kit" (Harness, the recording models,
// Log, Clipboard, Translations). Call once, before any engine exists; every
// engine then gets fresh stand-ins.
void registerTypes();

} // namespace kit
