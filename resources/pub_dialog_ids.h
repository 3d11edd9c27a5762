// Numbers of the pub's dialogs and of their controls: the restaurant, the entrance of a room, the
// cemetery and the warning of the body gauge. Read by the dialog script (pub_dialogs.rc) and by C++;
// preprocessor definitions only, for the resource compiler. Control numbers repeat from dialog to dialog:
// each name carries its dialog.
#ifndef TISCHRUND_PUB_DIALOG_IDS_H
#define TISCHRUND_PUB_DIALOG_IDS_H

#define IDD_PUB_RESTAURANT 1600
#define IDD_PUB_ENTRANCE 1601
#define IDD_PUB_CEMETERY 1602
#define IDD_PUB_BODY_AND_SOUL 1604

// 1600 "Restaurant".
#define IDC_REST_DRINK_PICTURE 200
#define IDC_REST_MEAL_PICTURE 201
#define IDC_REST_DRINK_PRICE 202
#define IDC_REST_DRINK_KCAL 203
#define IDC_REST_DRINK_ML 204
#define IDC_REST_MEAL_PRICE 205
#define IDC_REST_MEAL_KCAL 206
#define IDC_REST_MEAL_ML 207
#define IDC_REST_RECIPE 208
#define IDC_REST_CAPITAL 209
#define IDC_REST_FOOD 210
#define IDC_REST_LIQUID 211
#define IDC_REST_DRINKS 212
#define IDC_REST_MEALS 213

// 1601 "Eintritt".
#define IDC_ENTRY_PICTURE 100
#define IDC_ENTRY_CAPITAL 121
#define IDC_ENTRY_MINIMUM 123
#define IDC_ENTRY_MAXIMUM 125
#define IDC_ENTRY_SINGLE 127
#define IDC_ENTRY_CUP 128
#define IDC_ENTRY_LEAGUE 129
#define IDC_ENTRY_RULES 130
#define IDC_ENTRY_GAMES_LABEL 131
#define IDC_ENTRY_GAMES 132
#define IDC_ENTRY_PLAYERS_LABEL 133
#define IDC_ENTRY_PLAYERS 134
#define IDC_ENTRY_STAKE 136
#define IDC_ENTRY_DISCARDED 138
#define IDC_ENTRY_DISCARDED_PCT 139
#define IDC_ENTRY_WRONG_TIME 140
#define IDC_ENTRY_WRONG_TIME_PCT 141
#define IDC_ENTRY_NO_SUGGESTION 142
#define IDC_ENTRY_NO_SUGGESTION_PCT 143
#define IDC_ENTRY_HOUSE_RULES 144
#define IDC_ENTRY_HOUSE_RULES_TEXT 145
#define IDC_ENTRY_HOUSE_RULES_PCT 146
#define IDC_ENTRY_STANDARD_DECKS 148
#define IDC_ENTRY_STANDARD_DECKS_PCT 149
#define IDC_ENTRY_DECKS_A 150
#define IDC_ENTRY_DECKS_A_PCT 151
#define IDC_ENTRY_DECKS_B 152
#define IDC_ENTRY_DECKS_B_PCT 153
#define IDC_ENTRY_GAIN 155
#define IDC_ENTRY_GAIN_LABEL 160
#define IDC_ENTRY_SOUL 161

// 1602 "Friedhof": the picture and the inscription are drawn on the dialog itself.

// 1604 "Leib und Seele".
#define IDC_BODY_TEXT 200
#define IDC_BODY_FOOD_PICTURE 201
#define IDC_BODY_DRINK_PICTURE 202

#endif
