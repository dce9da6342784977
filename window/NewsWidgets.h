#pragma once

// The news button of the top bar (it blinks while news are unread) and the
// news panel with one item per notification, newest first.

#include "News.h"

#include <QFrame>
#include <QToolButton>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace Zelto {
namespace GUI {

class IntAnimation;

// Opens a link of a news item in the browser, but only an http or https
// one; false (nothing opened) for any other address.
bool openNewsLink(const QString& link);
// Whether a news link may be opened and linked.
bool isWebLink(const QUrl& url);
// The text of an HTML fragment without its tags, for plain-text display.
QString plainTextOfHtml(const QString& html);

class NewsButton : public QToolButton
{
    Q_OBJECT
public:
    explicit NewsButton(QWidget* parent = nullptr, const QSize& iconSize = QSize());

    bool isHighlighted() const { return m_highlighted; }
    int animationValue() const { return m_value; }
    IntAnimation* animation() const { return m_animation; }
    // Whether the indicator is lit at this moment.
    bool indicatorLit() const { return m_highlighted && m_value >= 51; }

public slots:
    void setState(Zelto::GUI::NewsContainer::eState state);
    void retranslateUi();
    void onAnimation(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_highlighted = false;
    int m_value = 0;
    IntAnimation* m_animation;
};

class NewsItem : public QFrame
{
    Q_OBJECT
public:
    NewsItem(const NotificationPtr& notification, QWidget* parent = nullptr);

    QLabel* dateLabel() const { return m_date; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* descriptionLabel() const { return m_description; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NotificationPtr m_notification;
    QLabel* m_date;
    QLabel* m_title;
    QLabel* m_third;
    QLabel* m_description;
};

class NewsWidgetsContainer : public QWidget
{
    Q_OBJECT
public:
    NewsWidgetsContainer(std::shared_ptr<NewsContainer> container, QWidget* parent = nullptr);

    QList<NewsItem*> items() const;

public slots:
    void updateView();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    std::shared_ptr<NewsContainer> m_container;
    QScrollArea* m_scroll;
    QWidget* m_inner;
    QVBoxLayout* m_innerLayout;
    // Says that there is nothing to show while no item ever came.
    QLabel* m_empty;
};

} // namespace GUI
} // namespace Zelto
