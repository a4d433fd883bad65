// The welcome card shown instead of the workspace while the account gate is closed: the brand, the
// invitation, Sign In… and Create Account…. Layout and bindings only; texts, colours and what the
// buttons do are the welcome model's.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Account
import Vorlenk.Design

Rectangle {
    id: root
    required property WelcomeViewModel welcome
    readonly property bool dark: root.palette.window.hslLightness < 0.5
    objectName: "welcome"
    color: root.welcome.brandColor("paper", root.dark)
    Accessible.role: Accessible.Grouping
    Accessible.name: "welcome"

    ScrollView {
        id: scroller
        anchors.fill: parent
        contentWidth: availableWidth
        ScrollBar.vertical.policy: contentHeight > availableHeight ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        readonly property DesktopWheel wheel: DesktopWheel { target: scroller }

        Item {
            width: scroller.availableWidth
            implicitHeight: Math.max(scroller.availableHeight, card.implicitHeight + 64)

            Rectangle {
                id: card
                anchors.centerIn: parent
                width: Math.min(400, parent.width - 40)
                implicitHeight: cardColumn.implicitHeight + 80
                radius: 14
                color: root.welcome.brandColor("card", root.dark)
                border.color: root.welcome.brandColor("rule", root.dark)
                border.width: 1
                enabled: root.welcome.enabled

                ColumnLayout {
                    id: cardColumn
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 36
                    anchors.topMargin: 40
                    spacing: 0

                    BrandMark {
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: 56
                        implicitHeight: 56
                        dark: root.dark
                    }
                    // The wordmark stands for the title: one heading that reads it, the title not drawn.
                    BrandWordmark {
                        objectName: "welcome-wordmark"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 40
                        Layout.topMargin: 18
                        dark: root.dark
                        Accessible.role: Accessible.Heading
                        Accessible.name: root.welcome.title
                    }
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        Layout.topMargin: 14
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: root.welcome.body
                        color: root.welcome.brandColor("inkMuted", root.dark)
                    }
                    Button {
                        objectName: "welcome-sign-in"
                        Layout.fillWidth: true
                        Layout.topMargin: 28
                        text: root.welcome.signInTitle
                        highlighted: true
                        focus: true
                        Accessible.name: text
                        onClicked: root.welcome.signIn()
                        Keys.onReturnPressed: root.welcome.signIn()
                        Keys.onEnterPressed: root.welcome.signIn()
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.topMargin: 22
                        Layout.bottomMargin: 22
                        implicitHeight: 1
                        color: root.welcome.brandColor("rule", root.dark)
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 4
                        Label {
                            textFormat: Text.PlainText
                            text: root.welcome.newHere
                            color: root.welcome.brandColor("inkMuted", root.dark)
                        }
                        AbstractButton {
                            objectName: "welcome-create-account"
                            implicitWidth: createLabel.implicitWidth
                            implicitHeight: createLabel.implicitHeight
                            Accessible.role: Accessible.Button
                            Accessible.name: root.welcome.createAccountTitle
                            onClicked: root.welcome.createAccount()
                            // The ids inside make this content built at once rather than deferred, as it always was.
                            // qmllint disable deferred-property-id
                            contentItem: Label {
                                id: createLabel
                                textFormat: Text.PlainText
                                text: root.welcome.createAccountTitle
                                font.bold: true
                                color: root.welcome.brandColor("accent", root.dark)
                            }
                            // qmllint enable deferred-property-id
                        }
                    }
                }
            }
        }
    }
}
