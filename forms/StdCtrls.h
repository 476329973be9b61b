// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// Buttons, radio buttons, static text and the one-line edit box.

#include "Controls.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Space or Return presses the focused button, as on the desktops around it.
class TButton : public TControl {
    Q_OBJECT
    Q_PROPERTY(String Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER onClick_)
public:
    explicit TButton(QWidget* parent);
    String Caption() const;
    void SetCaption(const String& Caption);
    // Presses the button as a click would.
    void Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* const button_;
    TNotifyEvent onClick_;
};

// Radio buttons with the same parent form one group: checking one clears the others,
// and only the checked one is a tab stop. The arrow keys move through the group in
// tab order, round from the last to the first, checking the button they reach.
class TRadioButton : public TControl {
    Q_OBJECT
    Q_PROPERTY(String Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
public:
    explicit TRadioButton(QWidget* parent);
    String Caption() const;
    void SetCaption(const String& Caption);
    // A read of the state kept here, cheap enough to ask for every pixel.
    bool Checked() const { return checked_; }
    void SetChecked(bool Checked);
    // The radio buttons on a widget, by TabOrder: one group.
    static QList<TRadioButton*> ButtonsOn(const QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<TRadioButton*> Group() const;
    void MoveInGroup(bool forwards);

    QRadioButton* const button_;
    bool checked_ = false;
};

// With AutoSize (the default) it takes the size of its caption in its font, so no
// text is cut off where the desktop's font is wider than the one designed with; with
// WordWrap too, it keeps its width and takes the height its caption needs, broken into
// lines that fit. It shows
// its caption, and screen readers read it, as the characters its font's codes stand for.
class TStaticText : public TControl {
    Q_OBJECT
    Q_PROPERTY(String Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(TControl* FocusControl READ FocusControl WRITE SetFocusControl)
public:
    explicit TStaticText(QWidget* parent);
    String Caption() const;
    void SetCaption(const String& Caption);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool AutoSize);
    bool WordWrap() const;
    void SetWordWrap(bool WordWrap);
    // The control this text labels: screen readers name it by the caption.
    TControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TControl* FocusControl);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowCaption();
    void FitCaption();
    void NameFocusControl();

    QLabel* const label_;
    String caption_;
    bool autoSize_ = true;
    QPointer<TControl> focusControl_;
};

// With AutoSize, which is off unless set, it takes the height its font needs.
class TEdit : public TControl {
    Q_OBJECT
    Q_PROPERTY(String Text READ Text WRITE SetText)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(TNotifyEvent OnReturn MEMBER onReturn_)
public:
    explicit TEdit(QWidget* parent);
    String Text() const;
    void SetText(const String& Text);
    // Shown, greyed, while the box is empty.
    String TextHint() const;
    void SetTextHint(const String& TextHint);
    void SelectAll();
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool AutoSize);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitHeight();

    QLineEdit* const edit_;
    bool autoSize_ = false;
    TNotifyEvent onReturn_;  // Return or keypad Enter in the box
};
