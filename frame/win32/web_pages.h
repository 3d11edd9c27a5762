// Addresses that the program opens with the shell, each in English and German. Settings of the program:
// change them here.
#pragma once

struct WebPage {
  const char* english;
  const char* german;
};

// Offered at start-up when the movie toolbox cannot be started.
constexpr WebPage kMovieToolboxDownloadPage{"https://support.apple.com/downloads/quicktime",
                                            "https://support.apple.com/de-de/downloads/quicktime"};

// The page for the interface in force.
const char* PageAddress(const WebPage& page);
// Opens the page with the shell's "open" verb in a normal window.
void OpenWebPage(const WebPage& page);
