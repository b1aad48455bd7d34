#pragma once

// Every widget's look comes from one of these. Apart from the window's, none has a selector,
// so each also reaches the widgets inside the one that carries it.
namespace styles {

inline constexpr char style_window[] =
    "QWidget {background-color: rgba(0,41,59,255);} QScrollBar:horizontal {width: 1px; height: "
    "1px;background-color: rgba(0,41,59,255);} QScrollBar:vertical {width: 1px; height: "
    "1px;background-color: rgba(0,41,59,255);}";
inline constexpr char style_header[] =
    "margin: 1px; background-color: rgba(0,41,59,255); color: rgba(0,190,255,255);border-style: "
    "solid; border-radius: 3px; border-width: 0.5px; border-color: rgba(200,140,255,255);";
inline constexpr char style_plain[] = "border-style: None;";
inline constexpr char style_port[] =
    "padding-left: 10px; background-color: rgba(0,41,59,255); color: rgba(0,190,255,255);";
inline constexpr char style_baud[] =
    "padding-left: 20px; background-color: rgba(0,41,59,255); color: rgba(0,190,255,255);";
inline constexpr char style_green[] =
    "background-color: rgba(0,41,59,255); color: rgba(20,220,50,255);border-style: None; ";
inline constexpr char style_tabs[] =
    "padding-left: -2px; background-color: rgba(0,41,59,255); color: rgba(0,41,59,255);"
    "border-style: solid; border-radius: 0px; border-width: 0.5px; border-color: "
    "rgba(200,140,255,255);";
inline constexpr char style_page[] =
    "background-color: rgba(0,41,59,255); color: rgba(0,190,255,255);";
inline constexpr char style_but[] =
    "margin: 1px; padding: 7px; background-color: rgba(0,41,59,255); color: "
    "rgba(0,190,255,255); border-style: solid;border-radius: 3px; border-width: 0.5px; "
    "border-color: rgba(200,140,255,255);";
inline constexpr char style_but_hover[] =
    "margin: 1px; padding: 7px; background-color: rgba(1,170,170,255); color: "
    "rgba(0,230,255,255);border-style: solid; border-radius: 3px; border-width: 0.5px; "
    "border-color: rgba(0,230,255,255);";
inline constexpr char style_but_off[] =
    "margin: 1px; padding: 7px; background-color: rgba(1,170,170,255); color: "
    "rgba(1,255,255,100); border-style: solid;border-radius: 3px; border-width: 0.5px; "
    "border-color: rgba(127,127,255,255);";

inline constexpr char style_mode_group[] =
    "margin: 1px; background-color: rgba(0,41,59,255); color: rgba(0,190,255,255);border-style: "
    "None;";
inline constexpr char style_field[] =
    "padding-left: 20px; background-color: rgba(0,41,59,255); color: "
    "rgba(20,220,50,255);border-style: solid; border-radius: 3px; border-width: 0.5px; "
    "border-color: rgba(200,140,255,255);";
inline constexpr char style_spin[] =
    "padding-left: 25px; background-color: rgba(0,41,59,255); color: "
    "rgba(20,220,50,255);border-style: solid; border-radius: 3px; border-width: 0.5px; "
    "border-color: rgba(200,140,255,255);";
inline constexpr char style_cast[] =
    "padding-left: 10px; background-color: rgba(0,41,59,255); color: "
    "rgba(20,220,50,255);border-style: solid; border-radius: 3px; border-width: 0.5px; "
    "border-color: rgba(200,140,255,255);";
inline constexpr char style_mc[] =
    "padding-left: 20px; background-color: rgba(0,41,59,255); color: "
    "rgba(20,220,50,255);border-style: solid; border-radius: 0px; border-width: 0.5px; "
    "border-color: rgba(200,140,255,255);";
// The status line: the theme's violet, so that it does not read like a value or a caption.
inline constexpr char style_status[] =
    "background-color: rgba(0,41,59,255); color: rgba(200,140,255,255);border-style: None;";
// The tab titles in the captions' blue: style_tabs alone draws them in the background colour.
inline constexpr char style_tab_titles[] = "color: rgba(0,190,255,255);";
inline constexpr char style_form_head[] = "border-style: None;color: rgba(20,220,50,255);";
// A verdict or message that reports a fault: the theme's background, a red that reads as one.
inline constexpr char style_fault[] =
    "background-color: rgba(0,41,59,255); color: rgba(255,80,80,255); border-style: None;";
// Tables of settings and units: the fields' green on the theme, framed in its violet.
inline constexpr char style_table[] =
    "background-color: rgba(0,41,59,255); color: rgba(20,220,50,255); gridline-color: "
    "rgba(200,140,255,255); border-style: solid; border-radius: 3px; border-width: 0.5px; "
    "border-color: rgba(200,140,255,255);";
inline constexpr char style_table_head[] =
    "background-color: rgba(0,41,59,255); color: rgba(0,190,255,255); border-style: None;";

} // namespace styles
