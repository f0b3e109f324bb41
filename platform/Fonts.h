#pragma once

// The layouts name the classic Windows faces; these map them to the free
// fonts that match them best.
void InstallFontSubstitutes();
