#pragma once
// Build settings: the addresses the program opens and the maker texts of the
// About box.  Change them here only; the dialog table and the commands read
// them from this file.

// Narrow and wide copies come from one literal each.
#define TILLORY_WIDEN_(text) L##text
#define TILLORY_WIDEN(text) TILLORY_WIDEN_(text)

#define TILLORY_HELP_ADDRESS "https://www.example.com/tillory/help.html"
#define TILLORY_ABOUT_LINK_ADDRESS "https://www.example.com/tillory/"
#define TILLORY_ABOUT_LINK_TEXT "www.example.com/tillory"
#define TILLORY_RIGHTS_NOTICE "(c) 2026 Brambleway Software"
#define TILLORY_MAKER_NAME "Brambleway Software"
#define TILLORY_MAKER_STREET "14 Quarry Lane"
#define TILLORY_MAKER_TOWN "Fernbridge 40213"

// Opened by the Help command (F1).
inline constexpr char HelpAddress[] = TILLORY_HELP_ADDRESS;
// The help page built from the user guide, shipped beside Tillory.exe.
#define TILLORY_LOCAL_HELP_FILE "TilloryHelp.html"
inline constexpr char LocalHelpFileName[] = TILLORY_LOCAL_HELP_FILE;
// Opened by the About box's link.
inline constexpr char AboutLinkAddress[] = TILLORY_ABOUT_LINK_ADDRESS;
