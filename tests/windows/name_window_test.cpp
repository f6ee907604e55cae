/*
 * Drives a real name window with keys and clicks, and counts in accepted how often it reports a
 * name. The tests cover its looks, the refusal of an empty name, the ways to submit and the length
 * of a name.
 */
#include "windows/name_window.h"

#include "tests/windows/driver.h"

namespace {

// The centre of the picture at 176, 136 with size 120 by 40.
constexpr QPoint kEnterImage{236, 156};

class NameWindowTest : public testing::Test {
protected:
    void SetUp() override { Open(window); }

    int accepted = 0;
    windows::NameWindow window{[this] { ++accepted; }};
};

TEST_F(NameWindowTest, ShowsItsPicturesInPlaceAndTheNameInBlue) {
    EXPECT_EQ(Screenshot(window, {0, 0, 310, 96}), Picture("introBackground").copy(0, 0, 310, 96));
    EXPECT_EQ(Screenshot(window, {176, 136, 120, 40}), Picture("enterButton"));
    const auto* box = window.findChild<QLineEdit*>();
    EXPECT_EQ(box->geometry(), QRect(64, 96, 161, 25));
    EXPECT_EQ(box->font().pixelSize(), 20);
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(0, 0, 255));
}

TEST_F(NameWindowTest, RefusesAnEmptyNameAndGivesTheBoxTheKeyboardBack) {
    const auto isRefusal = [](QMessageBox& box) {
        EXPECT_EQ(box.text(), " Please Enter Your Name !");
        EXPECT_EQ(box.icon(), QMessageBox::Information);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
    };
    ExpectMessageBox([&] { Press(window, Qt::Key_Return); }, isRefusal);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Takes the focus off the box, so that the typing below proves that the refusal gives it back.
    Press(window, Qt::Key_Tab);
    ExpectMessageBox([&] { Click(window, kEnterImage); }, isRefusal);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    Type(window, "Ada");
    EXPECT_EQ(window.Name(), "Ada");
    EXPECT_EQ(accepted, 0);
}

TEST_F(NameWindowTest, EnterSubmitsOnceAndThenTheNameIsFixed) {
    Type(window, " Ada ");
    Press(window, Qt::Key_Enter);
    // Neither this letter nor the second Return may have an effect after the first submission.
    Type(window, "x");
    Press(window, Qt::Key_Return);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(window.Name(), " Ada ");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(NameWindowTest, TheEnterImageTakesOnlyAClickAndABlankIsAName) {
    Type(window, " ");
    Press(window, Qt::Key_Tab);
    // The Tab has taken the focus off the box, and these keys must not submit.
    Press(window, Qt::Key_Return);
    Press(window, Qt::Key_Space);
    EXPECT_EQ(accepted, 0);
    Click(window, kEnterImage);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(window.Name(), " ");
}

TEST_F(NameWindowTest, ANameHasNoGreatestLength) {
    // Goes beyond the 32,767 characters that a QLineEdit allows unless told otherwise.
    window.findChild<QLineEdit*>()->insert(QString(40'000, 'a'));
    EXPECT_EQ(window.Name().size(), 40'000);
}

}  // namespace
