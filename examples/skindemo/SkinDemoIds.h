/* Resource and command identifiers of the skin demo. */
#ifndef SKIN_DEMO_IDS_H
#define SKIN_DEMO_IDS_H

#define IDM_MAIN 100
#define IDA_MAIN 101
#define IDD_CONTROLS 102

#define IDM_FILE_DIALOG 200
#define IDM_FILE_MESSAGE 201
#define IDM_FILE_EXIT 202
#define IDM_SKIN_PALEGLASS 210
#define IDM_SKIN_COALRIM 211
#define IDM_SKIN_NONE 212
#define IDM_SKIN_OPEN 213
#define IDM_HELP_ABOUT 220

#define IDC_SWATCH 300
#define IDC_STATUS 301
#define IDC_OPEN_DIALOG 302

#define IDC_NAME 400
#define IDC_REMEMBER 401
#define IDC_SMALL 402
#define IDC_LARGE 403
#define IDC_COLOUR 404
#define IDC_ITEMS 405
#define IDC_PROGRESS 406
#define IDC_GROUP 407
#define IDC_NOTES 408

#endif
