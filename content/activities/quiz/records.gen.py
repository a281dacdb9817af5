"""The quizzes of the second to the fifth land, three a land and five questions each, made by rule from what each
land practises. Every number stays within the characters met by that land; the bake checks that each question has
exactly one right answer. Each land's quizzes are gathered in a step list for its pathway."""
from kit import write

# What each land practises, as (label, thumbnail, questions); a question is (kind, equation, answer, options, key).
LANDS = {
    2: [("quiz_bonds_2", "adding", [
            ("Tallycube", "[6] + [4] = ?", 10, [10, 9, 8]), ("Tallycube", "[7] + [3] = ?", 10, [10, 7, 9]),
            ("Tallycube", "[5] + [5] = ?", 10, [10, 8]), ("Tallycube", "[8] + [2] = ?", 10, [9, 10, 6]),
            ("Tallycube", "[6] + [3] = ?", 9, [9, 10, 8])]),
        ("quiz_more_fewer_2", "numbers", [
            ("Pipling", "? > 7", 9, [9, 5]), ("Pipling", "? < 6", 4, [8, 4]), ("Pipling", "10 - 3 = ?", 7, [7, 6, 8]),
            ("Pipling", "9 - 4 = ?", 5, [5, 4, 6]), ("Pipling", "? > 8", 10, [6, 10, 7])]),
        ("quiz_pictures_2", "pictures", [
            ("Image", "7", 7, [7, 6, 8], "ladybird"), ("Image", "9", 9, [9, 8, 10], "apple"),
            ("Image", "6", 6, [6, 5], "cupcake"), ("Image", "10", 10, [10, 9, 8], "leaf"),
            ("Image", "8", 8, [8, 7, 6], "ball")])],
    3: [("quiz_teens_3", "adding", [
            ("Pipling", "10 + 3 = ?", 13, [13, 14, 12]), ("Pipling", "10 + 7 = ?", 17, [17, 16, 18]),
            ("Pipling", "10 + 5 = ?", 15, [15, 14]), ("Pipling", "10 + 9 = ?", 19, [19, 18, 20]),
            ("Pipling", "10 + 1 = ?", 11, [12, 11, 10])]),
        ("quiz_twos_3", "numbers", [
            ("Pipling", "2, 4, ?", 6, [6, 5, 7]), ("Pipling", "6, 8, ?", 10, [10, 9, 12]),
            ("Pipling", "10, 12, ?", 14, [14, 13, 15]), ("Pipling", "14, 16, ?", 18, [18, 17]),
            ("Pipling", "16, 18, ?", 20, [19, 20, 17])]),
        ("quiz_doubles_3", "adding", [
            ("Tallycube", "[6] + [6] = ?", 12, [12, 11, 13]), ("Tallycube", "[7] + [7] = ?", 14, [14, 15, 13]),
            ("Tallycube", "[5] + [5] = ?", 10, [10, 11]), ("Tallycube", "[8] + [8] = ?", 16, [16, 14, 18]),
            ("Tallycube", "[9] + [9] = ?", 18, [17, 18, 19])])],
    4: [("quiz_fives_4", "numbers", [
            ("Pipling", "5, 10, ?", 15, [15, 14, 20]), ("Pipling", "15, 20, ?", 25, [25, 21, 30]),
            ("Pipling", "25, 30, ?", 35, [35, 31, 40]), ("Pipling", "35, 40, ?", 45, [45, 41]),
            ("Pipling", "40, 45, ?", 50, [50, 46, 49])]),
        ("quiz_tens_4", "numbers", [
            ("Pipling", "10, 20, ?", 30, [30, 21, 40]), ("Pipling", "20, 30, ?", 40, [40, 31, 50]),
            ("Pipling", "30, 40, ?", 50, [50, 41]), ("Pipling", "? > 40", 45, [45, 35]),
            ("Pipling", "? < 30", 25, [25, 36, 49])]),
        ("quiz_tens_ones_4", "adding", [
            ("Tallycube", "[20] + [5] = ?", 25, [25, 30, 24]), ("Tallycube", "[30] + [6] = ?", 36, [36, 35, 26]),
            ("Tallycube", "[40] + [9] = ?", 49, [49, 45, 40]), ("Tallycube", "[20] + [1] = ?", 21, [21, 22, 20]),
            ("Tallycube", "[30] + [2] = ?", 32, [32, 23])])],
    5: [("quiz_tens_100_5", "numbers", [
            ("Pipling", "50, 60, ?", 70, [70, 61, 80]), ("Pipling", "70, 80, ?", 90, [90, 81, 100]),
            ("Pipling", "80, 90, ?", 100, [100, 91]), ("Pipling", "60, 70, ?", 80, [80, 71, 90]),
            ("Pipling", "30, 40, ?", 50, [50, 41, 60])]),
        ("quiz_compare_5", "numbers", [
            ("Pipling", "? > 64", 81, [81, 55]), ("Pipling", "? < 60", 49, [70, 49]),
            ("Pipling", "? > 90", 100, [80, 100, 70]), ("Pipling", "? < 55", 50, [50, 64, 81]),
            ("Pipling", "? > 70", 80, [60, 55, 80])]),
        ("quiz_squares_5", "adding", [
            ("Tallycube", "[40] + [9] = ?", 49, [49, 50, 45]), ("Tallycube", "[60] + [4] = ?", 64, [64, 60, 70]),
            ("Tallycube", "[80] + [1] = ?", 81, [81, 80, 90]), ("Tallycube", "[50] + [50] = ?", 100, [100, 90]),
            ("Tallycube", "[30] + [6] = ?", 36, [36, 35, 40])])],
}


def line(kind, equation):
    """The spoken question: the row on screen says the numbers, so one sentence serves each kind of question."""
    if kind == "Image":
        return "quiz_ask_picture"
    if "," in equation:
        return "quiz_ask_next"
    if ">" in equation:
        return "quiz_ask_more"
    if "<" in equation:
        return "quiz_ask_less"
    if "-" in equation:
        return "quiz_ask_take"
    return "quiz_ask_add"


for land, quizzes in LANDS.items():
    out = [f"# Made by records.gen.py: the quizzes of land {land}."]
    for number, (label, thumbnail, questions) in enumerate(quizzes):
        out += [f"{label}:", "  type: ActivityConfigQuiz", f"  m_id: {land * 100 + number + 1}", f"  m_level: {land}",
                f"  m_label: {label}", "  m_sceneName: quiz", f"  m_thumbnail: activities/quiz/thumb/{thumbnail}", "  m_questions:"]
        for i, (kind, equation, answer, options, *key) in enumerate(questions, 1):
            characters = [int(t.strip("[]")) for t in equation.split() if t.startswith("[")]
            extra = f", m_imageKey: {key[0]}" if key else ""
            out.append(f"    - {{m_id: {i}, m_visualType: {kind}, m_questionVOAssetReference: vo/{line(kind, equation)},"
                       f" m_equation: \"{equation}\", m_question: \"{equation}\", m_answer: {answer}, m_options: {options},"
                       f" m_equationZivavevuvi: {characters}{extra}}}")
    out += [f"step_quiz_{land}:", "  type: ActivityStepList", f"  _stepNumber: 2", f"  _name: Quiz show {land}",
            "  _activityList: [" + ", ".join(f"activities/quiz/records/{label}" for label, _, _ in quizzes) + "]"]
    write(f"records/level_{land:02}.assets.yaml", "\n".join(out) + "\n")
