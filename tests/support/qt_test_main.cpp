// main() of the test programs that need Qt: one QApplication for the whole run (offscreen
// platform unless the environment asks for another).

#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
