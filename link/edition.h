#pragma once

// The user-interface edition that runs. The main block sets it from the build option; tests set it
// themselves, so one library serves both editions.
enum class Edition { English, Chinese };

Edition CurrentEdition();

// Chooses the edition. With an application object present, the Chinese edition also installs the
// program's Chinese texts and Qt's own (built-in dialogs); the English edition removes them.
void SetEdition(Edition edition);
