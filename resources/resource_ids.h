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
#define CMD_LOGIN 1010
#define CMD_START_CLUB_SERVER 1701
#define CMD_STOP_CLUB_SERVER 1702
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

// The game panels: modeless child dialogs that fill the main window, one per game.
#define IDD_SKAT_PANEL 1906
#define IDD_SKAT_BID_SUGGESTION 1911
#define IDC_BID_SUGGESTION_VALUE 200
#define IDC_BID_SUGGESTION_GAME 201
#define IDD_DOKO_PANEL 1706
#define IDD_SCHAF_PANEL 1807
// The game choice of "Kartenspiele...".
#define IDD_GAME_CHOICE 1120
#define IDC_CHOICE_SKAT 1121
#define IDC_CHOICE_DOKO 1122
#define IDC_CHOICE_SCHAF 1123

// Skat panel controls.
#define IDC_SKAT_DEAL 201
#define IDC_SKAT_HIGHER 202
#define IDC_SKAT_PASS 203
#define IDC_SKAT_BID_LIST 204
#define IDC_SKAT_CONTINUE 205
#define IDC_SKAT_PUSH 206
#define IDC_SKAT_HAND 207
#define IDC_SKAT_OPEN 208
#define IDC_SKAT_SCHNEIDER 209
#define IDC_SKAT_SCHWARZ 210
#define IDC_SKAT_GAME_LIST 211
#define IDC_SKAT_TAKE_SKAT 212
#define IDC_SKAT_LEAVE_SKAT 213
#define IDC_SKAT_HOLD 214
#define IDC_SKAT_BEGIN 215
#define IDC_SKAT_OPEN_ONCE 216
#define IDC_SKAT_OPEN_TWICE 217

// Doppelkopf panel controls.
#define IDC_DOKO_CONTINUE 100
#define IDC_DOKO_HEALTHY 101
#define IDC_DOKO_RESERVATION 102
#define IDC_DOKO_RESERVATION_TEXT 103
#define IDC_DOKO_GAME_TEXT 104
#define IDC_DOKO_KARO 105
#define IDC_DOKO_HERZ 106
#define IDC_DOKO_PIK 107
#define IDC_DOKO_KREUZ 108
#define IDC_DOKO_DONE 109
#define IDC_DOKO_ANSWER_CONTINUE 110
#define IDC_DOKO_NO 111
#define IDC_DOKO_YES 112
#define IDC_DOKO_QUESTION_TEXT 113
#define IDC_SOLO_LIST 117

// The four-player tables' own controls (both games).
#define IDC_GAME_BEGIN 114
#define IDC_PUT_AWAY 115
#define IDC_DEAL_AGAIN 116

// Schafkopf panel controls.
#define IDC_SCHAF_PLAY 130
#define IDC_SCHAF_PASS 131
#define IDC_SCHAF_GOOD 133
#define IDC_SCHAF_KARO 135
#define IDC_SCHAF_HERZ 136
#define IDC_SCHAF_PIK 137
#define IDC_SCHAF_KREUZ 138
#define IDC_SCHAF_SOLO_LIST 139
#define IDC_SCHAF_DONE 140
#define IDC_SCHAF_CONTINUE 141
#define IDC_SCHAF_SOLO_CONTINUE 142
#define IDC_SCHAF_YES 143
#define IDC_SCHAF_NO 144
#define IDC_SCHAF_STOCK 145
#define IDC_SCHAF_SILENT_SOLO 146
#define IDC_SCHAF_MARRIAGE 147
#define IDC_SCHAF_PLAY_TEXT 148
#define IDC_SCHAF_GAME_TEXT 149
#define IDC_SCHAF_SOLO_TEXT 150

// The side panel's controls on every game panel (253, 255 and 256 stay hidden: they mark where the
// anteroom, the body gauge and the play time are drawn).
#define IDC_WORLD_ANTEROOM 253
#define IDC_WORLD_MONEY 254
#define IDC_WORLD_GAUGE 255
#define IDC_WORLD_PLAY_TIME 256
#define IDC_ROOM_LEARN 257
#define IDC_ROOM_LEISURE 258
#define IDC_ROOM_CLUB 259
#define IDC_ROOM_HOLIDAY 260
#define IDC_ROOM_SLUMBER 261
#define IDC_ROOM_GAMBLER 262
#define IDC_ROOM_ADVENTURE 263
#define IDC_ROOM_DEATH 264
#define IDC_WORLD_RETURN_FLIGHT 265
#define IDC_WORLD_MEAL 266
#define IDC_WORLD_GAME_LIST 267
#define IDC_WORLD_RULES 271

// The information windows.
#define IDD_LAST_TRICK 1550
#define IDD_OPEN_CARDS 1551
#define IDD_PLAYED_CARDS 1552
#define IDD_SCORE_SHEET 1553
#define IDD_CARD_PLAY_HINTS 1555
#define IDD_CUP_TABLE 1558
#define IDD_LEAGUE_TABLE 1559
#define IDD_GAME_DAY_TABLES 1560
#define IDD_FOUR_STATISTICS 1754
#define IDD_SKAT_STATISTICS 1954
#define IDC_GAME_DAY_LIST 200
#define IDC_CLEAR_STATISTICS 232
#define IDC_HINT_TRICK_LABEL 100
#define IDC_HINT_LINE 101
#define IDC_HINT_SEAT 201
#define IDC_HINT_TRICK 203
#define IDC_HINT_REASON 204
#define IDC_HINT_CARD 205

#endif
