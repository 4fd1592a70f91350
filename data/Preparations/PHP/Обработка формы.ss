<?php
// Значения формы читаются через filter_input: отсутствующее поле даёт null, а не предупреждение.
$errors = [];
$name = '';

if ($_SERVER['REQUEST_METHOD'] === 'POST') {
    $name = trim((string) filter_input(INPUT_POST, 'name'));
    $email = filter_input(INPUT_POST, 'email', FILTER_VALIDATE_EMAIL);

    if ($name === '') {
        $errors[] = 'Укажите имя.';
    }
    if ($email === false || $email === null) {
        $errors[] = 'Укажите правильный адрес электронной почты.';
    }
    if (!$errors) {
        // Данные проверены: сохраните их и перенаправьте, чтобы обновление страницы
        // не отправило форму второй раз.
        header('Location: ?sent=1', true, 303);
        exit;
    }
}
?>
<?php foreach ($errors as $error): ?>
    <p class="error"><?= htmlspecialchars($error, ENT_QUOTES, 'UTF-8') ?></p>
<?php endforeach; ?>
<form method="post">
    <label>Имя <input name="name" value="<?= htmlspecialchars($name, ENT_QUOTES, 'UTF-8') ?>" required></label>
    <label>Почта <input name="email" type="email" required></label>
    <button type="submit">Отправить</button>
</form>
