#pragma once
// The program's life: start-up in its order, the message loop, shutdown.
//  1. hourglass; Qt's Chinese texts for its standard buttons and dialogs;
//  2. the configuration object and the folders;
//  3. the application's title;
//  4. the resource module "Vornix.rgf" beside the program ("Can't find/load "
//     and the end of the program when it cannot be opened);
//  5. the splash window;
//  6. the main window, 7. the game object set up, 8. the window state,
//  9. the first picture of the board, 10. the game won dialog;
// 11. the splash goes, the first game waits for the application to come to
//     the foreground; 12. the message loop until the main window has closed.
// With VORNIX_EXIT_AFTER_FIRST_PAINT=1 in the environment the window closes,
// as any close does, once the first board has been painted: the start-up
// benchmark times the program as a whole process that way.
class QApplication;

// Installs Qt's own zh_CN translation (standard buttons, file dialogs).
void InstallChineseTranslation(QApplication& app);

// Runs the game; returns the program's exit code.
int RunVornix(QApplication& app);
