#pragma once
// Thai names of the screens, for a screen that is reached by name before it is
// built: its stand-in then names the part of the program the user asked for.
#include <string>

// Gives the forms runtime the Thai name of every screen listed here.
void InstallScreenTitles();

// The Thai name of a screen, "" when none is listed.
std::string ScreenTitleOf(const std::string& screenName);
