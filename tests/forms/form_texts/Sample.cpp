// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// Generated from the form descriptions for lupdate; not compiled.
const char* const formTexts[] = {
    //: Sample.form: Sample.Caption
    QT_TRANSLATE_NOOP("TSampleForm", "It's a \"test\"; with \\ a backslash"),
    //: Sample.form: Credit.Hint
    QT_TRANSLATE_NOOP("TSampleForm", "Copyright; sign"),
    //: Sample.form: Frame.Caption
    QT_TRANSLATE_NOOP("TSampleForm", "[open ${name} @ONLY@"),
    //: Sample.form: Edit.Hint
    QT_TRANSLATE_NOOP("TSampleForm", "after"),
};
