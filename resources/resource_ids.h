// Numbers of the program's own resources and of the commands of its menus, accelerators and panels.
// Read by the resource scripts and by C++; later parts append their ids here. Preprocessor definitions only,
// so that the resource compiler can read it.
#ifndef TISCHRUND_RESOURCE_IDS_H
#define TISCHRUND_RESOURCE_IDS_H

// Icon of the program and of its main window.
#define IDI_PROGRAM 100

// Accelerator tables, one per game.
#define IDA_SKAT 100
#define IDA_DOKO 101
#define IDA_SCHAF 102

// The data resource whose presence selects the English interface.
#define IDR_ENGLISH_INTERFACE 999

// Doppelkopf keys Ctrl+L, L, "+" and F5: suggest the next announcement.
#define CMD_SUGGEST_ANNOUNCEMENT 3

// File menu (all games).
#define CMD_NEW 1001
#define CMD_OPEN 1002
#define CMD_CLOSE 1003
#define CMD_SAVE 1004
#define CMD_SAVE_AS 1005
#define CMD_QUIT 1008

// Settings menu (all games).
#define CMD_DISPLAY_SETTINGS 1101
#define CMD_KEY_SETTINGS 1102
#define CMD_RULES 1103
#define CMD_SOUND_SETTINGS 1104
#define CMD_NETWORK_SETTINGS 1105
#define CMD_SUIT_NAMES 1106
#define CMD_CHOOSE_GAME 1107
#define CMD_INSTALL_FILMS 1110
#define CMD_DESKTOP_SHORTCUT 1111

// Help menu (all games).
#define CMD_MANUAL 1501
#define CMD_ABOUT 1502
#define CMD_PANIC 1505
#define CMD_CHECK_UPDATE 1506
#define CMD_HOME_PAGE 1507
#define CMD_CLUB_PAGE 1508
#define CMD_MOVIE_DOWNLOAD 1511
#define CMD_STRENGTH_COMPARISON 1512

// Game menu items shared by the games.
#define CMD_SUPER_SMALL_CARDS 1202
#define CMD_RULE_HINTS 1203
#define CMD_NEXT_PAIRING 1208
#define CMD_NEXT_GAME_DAY 1209
#define CMD_RECEPTION 1210
#define CMD_RESTAURANT 1211

// Skat game menu.
#define CMD_SKAT_SUGGEST 701
#define CMD_SKAT_NEW_DEAL 703
#define CMD_SKAT_KONTRA_RE 704
#define CMD_SKAT_REPLAY 705
#define CMD_SKAT_CLAIM_REST 706
#define CMD_SKAT_GIVE_UP 707
#define CMD_SKAT_NEXT_PAIRING 709
#define CMD_SKAT_NEXT_GAME_DAY 710
#define CMD_SKAT_RECEPTION 712
#define CMD_SKAT_RESTAURANT 713
#define CMD_SKAT_RAMSCH_ONLY 714

// Skat window menu.
#define CMD_SKAT_STATISTICS 802
#define CMD_SKAT_LAST_TRICK 803
#define CMD_SKAT_PLAYED_CARDS 804
#define CMD_SKAT_RESULTS 805
#define CMD_SKAT_MANUAL_DEAL 807
#define CMD_SKAT_GAME_DAY_TABLES 808
#define CMD_SKAT_STANDINGS 809
#define CMD_SKAT_CUP 810
#define CMD_SKAT_SERVER 811
#define CMD_SKAT_OPEN_CARDS_1 814
#define CMD_SKAT_OPEN_CARDS_2 815

// Doppelkopf game menu.
#define CMD_DOKO_SUGGEST 1201
#define CMD_DOKO_NEW_DEAL 1204
#define CMD_DOKO_REPLAY 1205
#define CMD_DOKO_CLAIM_REST 1206
#define CMD_DOKO_GIVE_UP 1207

// Doppelkopf announcements.
#define CMD_DOKO_KONTRA 1301
#define CMD_DOKO_RE 1302
#define CMD_DOKO_NO_90 1303
#define CMD_DOKO_NO_60 1304
#define CMD_DOKO_NO_30 1305
#define CMD_DOKO_SCHWARZ 1306
#define CMD_DOKO_SAU 1308
#define CMD_DOKO_SUPERSAU 1309

// Window menu of the four-player games (Schafkopf takes 1406 and 1408 to 1414 from here).
#define CMD_DOKO_STATISTICS 1402
#define CMD_DOKO_LAST_TRICK 1403
#define CMD_DOKO_PLAYED_CARDS 1404
#define CMD_DOKO_RESULTS 1405
#define CMD_MANUAL_DEAL 1406
#define CMD_DOKO_CARD_HINTS 1407
#define CMD_GAME_DAY_TABLES 1408
#define CMD_STANDINGS 1409
#define CMD_CUP 1410
#define CMD_SERVER 1411
#define CMD_OPEN_CARDS_1 1412
#define CMD_OPEN_CARDS_2 1413
#define CMD_OPEN_CARDS_3 1414

// Doppelkopf sorting by solo kind: 1601 Karosolo to 1624 D-B-K-Solo.
#define CMD_DOKO_SORT_FIRST 1601
#define CMD_DOKO_SORT_LAST 1624

// Schafkopf announcements.
#define CMD_SCHAF_KONTRA 301
#define CMD_SCHAF_RE 302
#define CMD_SCHAF_SUPRA 303
#define CMD_SCHAF_RESUPRA 304

// Schafkopf game menu.
#define CMD_SCHAF_SUGGEST 401
#define CMD_SCHAF_NEW_DEAL 406
#define CMD_SCHAF_REPLAY 407
#define CMD_SCHAF_CLAIM_REST 408
#define CMD_SCHAF_GIVE_UP 409

// Schafkopf window menu.
#define CMD_SCHAF_STATISTICS 502
#define CMD_SCHAF_LAST_TRICK 503
#define CMD_SCHAF_PLAYED_CARDS 504
#define CMD_SCHAF_RESULTS 505
#define CMD_SCHAF_CARD_HINTS 508

#endif
