// Addresses that the program opens with the shell, each in English and German. Settings of the program:
// change them here.
#pragma once

struct WebPage {
  const char* english;
  const char* german;
};

// Offered at start-up when the movie toolbox cannot be started. The program's own movie layer always
// starts, so the page is never offered; the address is a placeholder of the example domain like the others.
constexpr WebPage kMovieToolboxDownloadPage{"https://www.example.org/tischrund/en/movies.html",
                                            "https://www.example.org/tischrund/de/movies.html"};

// The page for the interface in force.
const char* PageAddress(const WebPage& page);
// The address or document of a language: the English one in the English interface.
constexpr const char* InLanguage(const WebPage& page, bool english) { return english ? page.english : page.german; }
// Opens the page with the shell's "open" verb in a normal window.
void OpenWebPage(const WebPage& page);

// The maker's pages, offered in the help menu. The maker keeps no pages of its own for this program: the
// addresses are placeholders of the example domain until it does.
constexpr WebPage kUpdatePage{"https://www.example.org/tischrund/en/update.html",
                              "https://www.example.org/tischrund/de/update.html"};
constexpr WebPage kHomePage{"https://www.example.org/tischrund/en/", "https://www.example.org/tischrund/de/"};
constexpr WebPage kClubPage{"https://www.example.org/tischrund/en/club.html",
                            "https://www.example.org/tischrund/de/club.html"};

// The films, offered when the film installation fails.
constexpr WebPage kFilmDownloadPage{"https://www.example.org/tischrund/en/films.html",
                                    "https://www.example.org/tischrund/de/films.html"};

// The program's own documents, opened with the shell from the program's folder: the manual and its page of
// the strength comparison (in the manual's folder, or in a folder "manual" beside the program).
constexpr WebPage kManualDocument{"Book.htm", "handbuch.htm"};
constexpr WebPage kComparisonDocument{"contente\\vergleicheng.html", "content\\vergleich.html"};
constexpr WebPage kComparisonManualDocument{"manual\\contente\\vergleicheng.html", "manual\\content\\vergleich.html"};
