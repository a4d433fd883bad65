// One rule of the collection editor on one line: the field picker, then the condition picker of a
// compact field or the operator picker and the value editor, then the remove and add buttons. Layout and
// bindings only: every choice and its position comes from the rule rows model, and every choice goes
// back to it with the row's id.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Collections
import Vorlenk.Design

Rectangle {
    id: line
    required property CollectionRuleRows rules
    required property int index
    required property string rowId
    required property bool alternate
    required property int fieldIndex
    required property bool compact
    required property var conditionTitles
    required property int conditionIndex
    required property string valueKind
    required property string tagsSummary
    required property var tagItems
    required property var idTitles
    required property int idIndex
    required property string amount
    required property int unitIndex
    required property string dateText
    required property string fromText
    required property string toText
    required property int keywordIndex
    required property string percent
    // The rule in one sentence, as a screen reader says the line.
    required property string summary
    readonly property var texts: rules.texts

    objectName: "collection-rule-" + index
    // Return or Enter on one of the rule's pickers while its list is closed: the sheet's default button.
    signal returnPassed()

    // The keyboard on the rule's first picker, for a rule just added.
    function takeKeyboard(reason: int) {
        fieldChoice.forceActiveFocus(reason)
    }
    implicitHeight: layout.implicitHeight + 10
    color: alternate ? Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.04)
                     : "transparent"
    Accessible.role: Accessible.Grouping
    Accessible.name: texts.rule
    Accessible.description: summary

    // A picker whose shown choice follows the model again after each choice the user makes.
    component Choice: TransientRowsComboBox {
        id: picker
        property int chosen: -1
        property string spoken: ""
        signal chose(int index)
        currentIndex: chosen
        implicitContentWidthPolicy: ComboBox.WidestText
        passesReturn: true
        onReturnPassed: line.returnPassed()
        Accessible.name: spoken
        onActivated: (index) => {
            picker.chose(index)
            picker.currentIndex = Qt.binding(() => picker.chosen)
        }
        // A choice may be a list's or a tag's name: drawn as plain text. (A component of its own: Qt 6.4
        // makes none of an entry set on a delegate inside an inline component.)
        delegate: Component {
            PlainMenuItem {
                required property var model
                required property int index
                width: ListView.view.width
                text: picker.textRole ? (Array.isArray(picker.model) ? model.modelData[picker.textRole]
                                                                     : model[picker.textRole])
                                      : model.modelData
                font.weight: picker.currentIndex === index ? Font.DemiBold : Font.Normal
                highlighted: picker.highlightedIndex === index
                hoverEnabled: picker.hoverEnabled
            }
        }
    }
    component DayField: TextField {
        Layout.preferredWidth: 96
        inputMask: "9999-99-99"
        horizontalAlignment: TextInput.AlignHCenter
    }

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.topMargin: 5
        anchors.bottomMargin: 5
        spacing: 6

        Choice {
            id: fieldChoice
            objectName: "collection-rule-field-" + line.index
            Layout.preferredWidth: 160
            model: line.rules.fieldTitles
            chosen: line.fieldIndex
            spoken: line.texts.field
            onChose: (index) => line.rules.chooseField(line.rowId, index)
        }
        Choice {
            objectName: "collection-rule-condition-" + line.index
            model: line.conditionTitles
            chosen: line.conditionIndex
            spoken: line.compact ? line.texts.condition : line.texts.operator
            onChose: (index) => line.rules.chooseCondition(line.rowId, index)
        }

        // The tags menu: on/off entries, its title the summary of the chosen tags.
        Button {
            id: tagsButton
            objectName: "collection-rule-tags-" + line.index
            visible: line.valueKind === "tags"
            text: line.tagsSummary
            // The summary names the chosen tags: drawn as plain text.
            contentItem: Label {
                textFormat: Text.PlainText
                text: tagsButton.text
                font: tagsButton.font
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: tagsButton.palette.buttonText
            }
            Accessible.name: line.texts.tags
            Accessible.description: line.tagsSummary
            onClicked: tagsMenu.open()
            Menu {
                id: tagsMenu
                y: tagsButton.height
                Repeater {
                    model: line.tagItems
                    delegate: PlainMenuItem {
                        required property var modelData
                        objectName: "collection-tag-" + modelData.tagId
                        text: modelData.title
                        checkable: true
                        checked: modelData.on
                        onTriggered: line.rules.toggleTag(line.rowId, modelData.tagId, !modelData.on)
                    }
                }
            }
        }
        Choice {
            objectName: "collection-rule-id-" + line.index
            visible: line.valueKind === "project" || line.valueKind === "area"
            model: line.idTitles
            chosen: line.idIndex
            spoken: line.texts.value
            onChose: (index) => line.rules.chooseId(line.rowId, index)
        }
        RowLayout {
            visible: line.valueKind === "relative"
            spacing: 6
            TextField {
                objectName: "collection-rule-amount-" + line.index
                Layout.preferredWidth: 44
                text: line.amount
                horizontalAlignment: TextInput.AlignRight
                Accessible.name: line.texts.amount
                onEditingFinished: line.rules.commitAmount(line.rowId, text)
            }
            Choice {
                objectName: "collection-rule-unit-" + line.index
                model: line.rules.unitTitles
                chosen: line.unitIndex
                spoken: line.texts.unit
                onChose: (index) => line.rules.chooseUnit(line.rowId, index)
            }
        }
        DayField {
            objectName: "collection-rule-date-" + line.index
            visible: line.valueKind === "date"
            text: line.dateText
            Accessible.name: line.texts.date
            onEditingFinished: line.rules.commitDate(line.rowId, text)
        }
        RowLayout {
            visible: line.valueKind === "range"
            spacing: 6
            DayField {
                objectName: "collection-rule-from-" + line.index
                text: line.fromText
                Accessible.name: line.texts.date
                onEditingFinished: line.rules.commitRangeEnd(line.rowId, true, text)
            }
            Label { textFormat: Text.PlainText; text: line.texts.and }
            DayField {
                objectName: "collection-rule-to-" + line.index
                text: line.toText
                Accessible.name: line.texts.date
                onEditingFinished: line.rules.commitRangeEnd(line.rowId, false, text)
            }
        }
        Choice {
            objectName: "collection-rule-keyword-" + line.index
            visible: line.valueKind === "keyword"
            model: line.rules.keywordTitles
            chosen: line.keywordIndex
            spoken: line.texts.value
            onChose: (index) => line.rules.chooseKeyword(line.rowId, index)
        }
        RowLayout {
            visible: line.valueKind === "percent"
            spacing: 3
            TextField {
                objectName: "collection-rule-percent-" + line.index
                Layout.preferredWidth: 44
                text: line.percent
                horizontalAlignment: TextInput.AlignRight
                Accessible.name: line.texts.percent
                onEditingFinished: line.rules.commitPercent(line.rowId, text)
            }
            Label { textFormat: Text.PlainText; text: "%" }
        }

        Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }

        RoundButton {
            objectName: "collection-rule-remove-" + line.index
            implicitWidth: 22
            implicitHeight: 22
            Accessible.name: line.texts.removeRule
            contentItem: SymbolIcon { name: "minus"; size: 10; color: palette.buttonText }
            onClicked: line.rules.removeRow(line.rowId)
        }
        RoundButton {
            objectName: "collection-rule-add-" + line.index
            implicitWidth: 22
            implicitHeight: 22
            Accessible.name: line.texts.addRule
            contentItem: SymbolIcon { name: "plus"; size: 10; color: palette.buttonText }
            onClicked: line.rules.addRowAfter(line.rowId)
        }
    }
}
